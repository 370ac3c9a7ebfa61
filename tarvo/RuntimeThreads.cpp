// The thread functions that the C++ runtime's exception handling calls (libgcc's unwinder and
// its emulated thread-local storage, libstdc++'s exception allocator), on Win32's own locks,
// one-time initialisation and thread-local slots. Without them the POSIX thread library comes
// along whole: 32 KiB more in the shipped file and some 45 KiB more working set at start-up.
// They stand in for that library whole, so code that needs more of it (std::mutex, std::thread,
// thread-safe statics) fails to link with "multiple definition of pthread_*": drop this file
// then. A thread's runtime values are not freed when the thread ends: only a thread that has
// thrown has them, and the program's one thread lives as long as the program.
#include <windows.h>

#include <errno.h>
#include <pthread.h>

namespace {

// A mutex is a critical section made at its first use: one initialised statically holds a
// negative initializer until then.
CRITICAL_SECTION* SectionOf(pthread_mutex_t* Mutex) {
    const pthread_mutex_t held = *static_cast<volatile pthread_mutex_t*>(Mutex);
    if (held > 0) return reinterpret_cast<CRITICAL_SECTION*>(held);
    auto* made = static_cast<CRITICAL_SECTION*>(HeapAlloc(GetProcessHeap(), 0, sizeof(CRITICAL_SECTION)));
    if (!made) RaiseException(static_cast<DWORD>(STATUS_NO_MEMORY), EXCEPTION_NONCONTINUABLE, 0, nullptr);
    InitializeCriticalSection(made);
    void* before = InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(Mutex), made,
                                                     reinterpret_cast<void*>(held));
    if (before == reinterpret_cast<void*>(held)) return made;
    DeleteCriticalSection(made);  // another thread made it first
    HeapFree(GetProcessHeap(), 0, made);
    return static_cast<CRITICAL_SECTION*>(before);
}

}  // namespace

int pthread_mutex_init(pthread_mutex_t* Mutex, const pthread_mutexattr_t*) {
    *Mutex = PTHREAD_MUTEX_INITIALIZER;
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t* Mutex) {
    if (*Mutex > 0) {
        auto* section = reinterpret_cast<CRITICAL_SECTION*>(*Mutex);
        DeleteCriticalSection(section);
        HeapFree(GetProcessHeap(), 0, section);
    }
    *Mutex = PTHREAD_MUTEX_INITIALIZER;
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t* Mutex) {
    EnterCriticalSection(SectionOf(Mutex));
    return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* Mutex) {
    LeaveCriticalSection(SectionOf(Mutex));
    return 0;
}

// PTHREAD_ONCE_INIT (0), then running (1), then done (2).
int pthread_once(pthread_once_t* Once, void (*Init)(void)) {
    if (InterlockedCompareExchange(Once, 1, 0) == 0) {
        Init();
        InterlockedExchange(Once, 2);
        return 0;
    }
    while (InterlockedCompareExchange(Once, 2, 2) != 2) Sleep(0);
    return 0;
}

int pthread_key_create(pthread_key_t* Key, void (*)(void*)) {
    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return EAGAIN;
    *Key = slot;
    return 0;
}

// Leaves the thread's last error as it was: the unwinder runs between a failed call and the
// code that asks for its error.
void* pthread_getspecific(pthread_key_t Key) {
    const DWORD error = GetLastError();
    void* value = TlsGetValue(Key);
    SetLastError(error);
    return value;
}

int pthread_setspecific(pthread_key_t Key, const void* Value) {
    return TlsSetValue(Key, const_cast<void*>(Value)) ? 0 : EINVAL;
}
