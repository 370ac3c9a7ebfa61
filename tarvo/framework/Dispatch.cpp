#include "framework/Dispatch.h"

#include <exception>
#include <string>
#include <utility>

#include "text/ErrorText.h"
#include "framework/Application.h"
#include "framework/Exception.h"

namespace fw {

namespace {

std::wstring Widen(const char* text) {
    std::wstring result;
    for (; *text; ++text) result += static_cast<wchar_t>(static_cast<unsigned char>(*text));
    return result;
}

}  // namespace

void ThrowLastError(const wchar_t* call, std::wstring message) {
    throw Exception(std::move(message), call, GetLastError());
}

void HandleException() noexcept {
    std::wstring message;
    try {
        // The rethrow sorts the current exception by type, so this must run inside a catch block;
        // with no exception active, throw ends the program.
        throw;
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = Widen(e.what());
    } catch (...) {
        message = L"Unknown error";
    }
    try {
        if (Application)
            Application->ShowException(message);
        else
            MessageBoxW(nullptr, text::ErrorBoxText(message).c_str(), nullptr, MB_OK | MB_ICONERROR);
    } catch (...) {
    }
}

}  // namespace fw
