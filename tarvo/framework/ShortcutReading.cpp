#include "framework/ShortcutReading.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace fw {

namespace {

// More workers than this gain nothing: the shell's own locks serialise the rest.
constexpr DWORD kMostWorkers = 8;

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

TShortcutRead ReadShortcut(TShellLinkReader& Link, const std::wstring& Path, const TResolveStep& Resolve) {
    TShortcutRead read;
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

// The files shared by the workers: each takes the next one not taken until none is left.
struct TReadJob {
    const std::vector<std::wstring>& Paths;
    const TResolveStep& Resolve;
    std::vector<TShortcutRead> Reads;
    std::vector<std::atomic<bool>> Done;
    std::atomic<size_t> Next{0};
    std::atomic<bool> Stop{false};
    std::atomic<DWORD> Running{0};
    UniqueHandleOf<HANDLE, CloseHandle> Progress{CreateEventW(nullptr, FALSE, FALSE, nullptr)};

    TReadJob(const std::vector<std::wstring>& paths, const TResolveStep& resolve)
        : Paths(paths), Resolve(resolve), Reads(paths.size()), Done(paths.size()) {}
};

DWORD WINAPI ReadWorker(void* Parameter) {
    auto& job = *static_cast<TReadJob*>(Parameter);
    try {
        const ComScope com;
        TShellLinkReader link;
        // A worker without a link object takes no file: the others read them.
        if (link.Created()) {
            for (size_t i; !job.Stop && (i = job.Next++) < job.Paths.size();) {
                job.Reads[i] = ReadShortcut(link, job.Paths[i], job.Resolve);
                job.Done[i] = true;
                SetEvent(job.Progress.get());
            }
        }
    } catch (...) {
        // The file it had taken stays unread, and so the reading unfinished.
    }
    --job.Running;
    SetEvent(job.Progress.get());
    return 0;
}

// The workers over a job; they are stopped and waited for when it goes.
class TReadWorkers {
public:
    explicit TReadWorkers(TReadJob& Job) : job_(Job) {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        const size_t count = std::min<size_t>({system.dwNumberOfProcessors, kMostWorkers, Job.Paths.size()});
        for (size_t i = 0; i < std::max<size_t>(count, 1); ++i) {
            ++job_.Running;
            const HANDLE thread = CreateThread(nullptr, 0, ReadWorker, &job_, 0, nullptr);
            if (thread) {
                threads_.push_back(thread);
            } else {
                --job_.Running;
            }
        }
    }
    ~TReadWorkers() {
        job_.Stop = true;
        if (!threads_.empty())
            WaitForMultipleObjects(static_cast<DWORD>(threads_.size()), threads_.data(), TRUE, INFINITE);
        for (HANDLE thread : threads_) CloseHandle(thread);
    }
    TReadWorkers(const TReadWorkers&) = delete;
    TReadWorkers& operator=(const TReadWorkers&) = delete;

private:
    TReadJob& job_;
    std::vector<HANDLE> threads_;
};

// Waits until Event is set, handling the thread's paint messages meanwhile.
void WaitPainting(HANDLE Event) {
    while (MsgWaitForMultipleObjects(1, &Event, FALSE, INFINITE, QS_PAINT) != WAIT_OBJECT_0) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) DispatchMessageW(&msg);
    }
}

}  // namespace

bool ReadShortcuts(const std::vector<std::wstring>& Paths, const TResolveStep& Resolve, const TTakeShortcut& Take) {
    if (Paths.empty()) return true;
    TReadJob job(Paths, Resolve);
    if (!job.Progress) return false;
    TReadWorkers workers(job);
    for (size_t i = 0; i < Paths.size(); ++i) {
        while (!job.Done[i]) {
            if (job.Running == 0 && !job.Done[i]) return false;
            WaitPainting(job.Progress.get());
        }
        if (!Take(i, job.Reads[i])) return false;
    }
    return true;
}

}  // namespace fw
