#include "framework/ShortcutReading.h"

#include <algorithm>

namespace fw {

namespace {

// More workers than this gain nothing: the shell's and the system's own locks serialise the
// rest. Measured under Wine on 15 processors, 200 shortcuts to programs of their own, against
// the serial loop: 1 worker 1.0-1.2x, 2 0.64x, 4 0.43-0.48x, 8 0.52-0.56x. The workers end after
// each reading, so their number costs nothing while the bar sits.
constexpr DWORD kMostWorkers = 4;
// A worker's stack: room for the shell's calls, not the program's default of a main thread.
constexpr SIZE_T kWorkerStack = 256 * 1024;

// Wine's icon extraction now and then gives nothing while other threads extract too: one that
// gives no icon is repeated with no other extraction running.
SRWLOCK iconExtraction = SRWLOCK_INIT;

// Held by an extraction alongside others, or alone.
class TIconExtractionHold {
public:
    explicit TIconExtractionHold(bool Alone) : alone_(Alone) {
        if (alone_) {
            AcquireSRWLockExclusive(&iconExtraction);
        } else {
            AcquireSRWLockShared(&iconExtraction);
        }
    }
    ~TIconExtractionHold() {
        if (alone_) {
            ReleaseSRWLockExclusive(&iconExtraction);
        } else {
            ReleaseSRWLockShared(&iconExtraction);
        }
    }
    TIconExtractionHold(const TIconExtractionHold&) = delete;
    TIconExtractionHold& operator=(const TIconExtractionHold&) = delete;

private:
    bool alone_;
};

UniqueIcon IconOf(const std::wstring& Path, const std::wstring& IconFile, int IconIndex) {
    const auto extract = [&](bool alone) {
        const TIconExtractionHold hold(alone);
        return IconFile.empty() ? AssociatedIcon(Path) : ExtractSmallIcon(IconFile, IconIndex);
    };
    UniqueIcon icon = extract(false);
    return icon ? std::move(icon) : extract(true);
}

// Whether Path opens as a file on a disk. Opening asks for its attributes only: a device or a
// pipe opens at once (reading it is what could wait), a folder does not open without the
// backup flag.
bool OpensAsDiskFile(const std::wstring& Path) {
    const HANDLE file = CreateFileW(Path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const UniqueKernelHandle owner(file);
    return GetFileType(file) == FILE_TYPE_DISK;
}

// The icon of the type of a file that is not opened, asked for without touching the file.
UniqueIcon TypeIconOf(const std::wstring& Path, bool MayOpen) {
    const DWORD attributes = MayOpen ? GetFileAttributesW(Path.c_str()) : INVALID_FILE_ATTRIBUTES;
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return FileTypeIcon(Path, folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
}

TShortcutRead ReadShortcut(TShellLinkReader& Link, const std::wstring& Path, const TOpenPermit& MayOpen,
                           const TResolveStep& Resolve) {
    TShortcutRead read;
    const bool permitted = MayOpen(Path);
    if (!permitted || !OpensAsDiskFile(Path)) {
        read.Icon = TypeIconOf(Path, permitted);
        return read;
    }
    std::wstring iconFile;
    int iconIndex = 0;
    if (Link.Load(Path)) {
        read.Resolved = Resolve(Link, Path);
        read.Target = Link.Path();
        iconFile = Link.IconLocation(iconIndex);
        read.Description = Link.Description();
    }
    read.Icon = IconOf(Path, iconFile.empty() ? read.Target : iconFile, iconIndex);
    return read;
}

// The files of one reading. The pool's lock guards every field but the paths, the permit, the
// resolve step and the progress event.
struct TReadJob {
    const std::vector<std::wstring>& Paths;
    const TOpenPermit& MayOpen;
    const TResolveStep& Resolve;
    std::vector<TShortcutRead> Reads;
    std::vector<bool> Done;
    size_t Next = 0;
    size_t InFlight = 0;
    bool Stopped = false;
    UniqueHandleOf<HANDLE, CloseHandle> Progress{CreateEventW(nullptr, FALSE, FALSE, nullptr)};

    TReadJob(const std::vector<std::wstring>& paths, const TOpenPermit& mayOpen, const TResolveStep& resolve)
        : Paths(paths), MayOpen(mayOpen), Resolve(resolve), Reads(paths.size()), Done(paths.size()) {}
    bool HasWork() const { return !Stopped && Next < Paths.size(); }
};

// The workers: made when a reading is added and fewer are running than the pool holds, and
// ended once no reading has a file left to take, so that a bar that sits between builds holds
// no thread, apartment or (under Wine) display connection of theirs. Each keeps its COM
// apartment and link object while it runs. A worker takes the next file of the latest job that
// has any: a reading started inside another one's message box is served first.
class TReaderPool {
public:
    static TReaderPool& Instance() {
        static TReaderPool* pool = new TReaderPool;  // never destroyed: a worker may still be ending
        return *pool;
    }

    void Add(TReadJob& Job) {
        TLock lock(lock_);
        jobs_.push_back(&Job);
        // As many as there are files to read, up to the pool's size.
        const size_t wanted = std::min<size_t>(size_, Job.Paths.size());
        while (workers_ < wanted) {
            const HANDLE thread =
                CreateThread(nullptr, kWorkerStack, Work, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
            if (!thread) break;
            CloseHandle(thread);
            ++workers_;
        }
    }

    // Takes the job out once no worker is reading one of its files any more.
    void Remove(TReadJob& Job) {
        TLock lock(lock_);
        Job.Stopped = true;
        jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &Job));
        while (Job.InFlight > 0) SleepConditionVariableCS(&idle_, &lock_, INFINITE);
    }

    // Whether file Index of the job is read; false with Lost set if it never will be, there
    // being no worker with a link object.
    bool IsRead(const TReadJob& Job, size_t Index, bool& Lost) {
        TLock lock(lock_);
        Lost = !Job.Done[Index] && workers_ == 0;
        return Job.Done[Index];
    }

private:
    class TLock {
    public:
        explicit TLock(CRITICAL_SECTION& Section) : section_(Section) { EnterCriticalSection(&section_); }
        ~TLock() { LeaveCriticalSection(&section_); }
        TLock(const TLock&) = delete;
        TLock& operator=(const TLock&) = delete;

    private:
        CRITICAL_SECTION& section_;
    };

    TReaderPool() {
        InitializeCriticalSection(&lock_);
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        size_ = std::max<DWORD>(1, std::min(system.dwNumberOfProcessors, kMostWorkers));
    }

    static DWORD WINAPI Work(void* Pool) {
        static_cast<TReaderPool*>(Pool)->Serve();
        return 0;
    }

    // Runs until no job has a file left to take: every file a worker took is read and handed
    // in before it ends, so a file not yet read while none runs is one that nobody will read.
    void Serve() {
        const ComScope com;
        TShellLinkReader link;
        TLock lock(lock_);
        if (!link.Created()) {
            // The files are the other workers'; with none left, the readings waiting are told.
            if (--workers_ == 0)
                for (TReadJob* job : jobs_) SetEvent(job->Progress.get());
            return;
        }
        for (;;) {
            const auto job = std::find_if(jobs_.rbegin(), jobs_.rend(), [](TReadJob* j) { return j->HasWork(); });
            if (job == jobs_.rend()) {
                --workers_;
                return;
            }
            TReadJob& taken = **job;
            const size_t index = taken.Next++;
            ++taken.InFlight;
            LeaveCriticalSection(&lock_);
            TShortcutRead read;
            try {
                read = ReadShortcut(link, taken.Paths[index], taken.MayOpen, taken.Resolve);
            } catch (...) {
                // What could not be read is handed over as a file that is no shortcut.
            }
            EnterCriticalSection(&lock_);
            taken.Reads[index] = std::move(read);
            taken.Done[index] = true;
            --taken.InFlight;
            SetEvent(taken.Progress.get());
            WakeAllConditionVariable(&idle_);
        }
    }

    CRITICAL_SECTION lock_;
    CONDITION_VARIABLE idle_ = CONDITION_VARIABLE_INIT;
    std::vector<TReadJob*> jobs_;
    DWORD size_ = 1;     // the most workers at a time
    DWORD workers_ = 0;  // those running with a link object, or still making theirs
};

// A job among the pool's while it lives.
class TPooledJob {
public:
    explicit TPooledJob(TReadJob& Job) : job_(Job) { TReaderPool::Instance().Add(job_); }
    ~TPooledJob() { TReaderPool::Instance().Remove(job_); }
    TPooledJob(const TPooledJob&) = delete;
    TPooledJob& operator=(const TPooledJob&) = delete;

private:
    TReadJob& job_;
};

// Waits until Event is set, handling meanwhile the thread's paint messages and the messages that
// other threads send it (a peek delivers those before it looks at the queue), so that no sender
// waits on the reading; with Answer, every message that comes, through Answer.
void WaitAnswering(HANDLE Event, const TAnswerMessages& Answer) {
    if (Answer) {
        while (MsgWaitForMultipleObjectsEx(1, &Event, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0)
            Answer();
        return;
    }
    while (MsgWaitForMultipleObjects(1, &Event, FALSE, INFINITE, QS_PAINT | QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) DispatchMessageW(&msg);
    }
}

}  // namespace

bool ReadShortcuts(const std::vector<std::wstring>& Paths, const TOpenPermit& MayOpen, const TResolveStep& Resolve,
                   const TTakeShortcut& Take, const TAnswerMessages& Answer) {
    if (Paths.empty()) return true;
    TReadJob job(Paths, MayOpen, Resolve);
    if (!job.Progress) return false;
    const TPooledJob pooled(job);
    DWORD answered = GetTickCount();
    for (size_t i = 0; i < Paths.size(); ++i) {
        bool lost = false;
        while (!TReaderPool::Instance().IsRead(job, i, lost)) {
            if (lost) return false;
            WaitAnswering(job.Progress.get(), Answer);
            answered = GetTickCount();
        }
        if (Answer && GetTickCount() - answered >= kAnswerEveryMs) {
            Answer();
            answered = GetTickCount();
        }
        if (!Take(i, job.Reads[i])) return false;
    }
    return true;
}

}  // namespace fw
