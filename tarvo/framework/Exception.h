// The framework's one ordinary error class: a message for the user and, when a Windows call
// failed, that call's name and the error code it gave.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace fw {

class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)) {}
    // The call named Call failed with Code: a Win32 error code (GetLastError, an LSTATUS), or
    // an HRESULT for a COM call.
    Exception(std::wstring message, const wchar_t* call, uint32_t code)
        : message_(std::move(message)), call_(call), code_(code) {}

    // What the error box shows.
    const std::wstring& Message() const noexcept { return message_; }
    // The Windows call that failed (empty: none did), and its error code (0 with none).
    const wchar_t* Call() const noexcept { return call_; }
    uint32_t Code() const noexcept { return code_; }
    const char* what() const noexcept override { return "fw::Exception"; }

private:
    std::wstring message_;
    const wchar_t* call_ = L"";  // a literal
    uint32_t code_ = 0;
};

// Throws the message with the calling thread's last error, which the call named Call left.
[[noreturn]] void ThrowLastError(const wchar_t* call, std::wstring message);

}  // namespace fw
