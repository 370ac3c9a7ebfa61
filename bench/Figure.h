// One figure of a benchmark as bench/run collects it, on a line of its own:
//   figure: NAME measured=VALUE aim=AIM met=yes|no [note=TEXT]
// A figure that is only reported has aim "-" and met "-". Names and values hold no spaces; a
// note, which may say why an aim is missed, runs to the end of the line.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

namespace bench {

inline std::string Text(const char* format, ...) {
    char buffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

inline void PrintFigure(const char* name, const std::string& measured, const char* aim, bool met,
                        const std::string& note = "") {
    std::printf("figure: %s measured=%s aim=%s met=%s%s%s\n", name, measured.c_str(), aim,
                met ? "yes" : "no", note.empty() ? "" : " note=", note.c_str());
    std::fflush(stdout);
}

inline void PrintReportedFigure(const char* name, const std::string& measured) {
    std::printf("figure: %s measured=%s aim=- met=-\n", name, measured.c_str());
    std::fflush(stdout);
}

}  // namespace bench
