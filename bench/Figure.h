// One figure of a benchmark as bench/run collects it, on a line of its own:
//   figure: NAME measured=VALUE [spread=LEAST..MOST] aim=AIM met=yes|no [note=TEXT]
// A figure that is only reported has aim "-" and met "-". A figure taken over rounds is the
// median of the rounds' values and has their range as its spread. Names and values hold no
// spaces; a note, which may say why an aim is missed, runs to the end of the line.
#pragma once
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline std::string Text(const char* format, ...) {
    char buffer[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The middle value; the mean of the two middle ones for an even count.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Rounds in which a subject and its baseline are measured back to back, the one that goes first
// alternating from round to round, so that a drift of the machine lands on both sides alike:
// Round(baselineFirst) measures both in that order and returns the round's ratio or difference.
template <class RoundFn>
std::vector<double> AlternatingRounds(int Rounds, RoundFn&& Round) {
    std::vector<double> values;
    for (int round = 0; round < Rounds; ++round) values.push_back(Round(round % 2 == 0));
    return values;
}

inline void PrintFigureLine(const char* name, const std::string& measured, const std::string& spread,
                            const char* aim, const char* met, const std::string& note) {
    std::printf("figure: %s measured=%s%s%s aim=%s met=%s%s%s\n", name, measured.c_str(),
                spread.empty() ? "" : " spread=", spread.c_str(), aim, met, note.empty() ? "" : " note=",
                note.c_str());
    std::fflush(stdout);
}

inline void PrintFigure(const char* name, const std::string& measured, const char* aim, bool met,
                        const std::string& note = "") {
    PrintFigureLine(name, measured, "", aim, met ? "yes" : "no", note);
}

inline void PrintReportedFigure(const char* name, const std::string& measured) {
    PrintFigureLine(name, measured, "", "-", "-", "");
}

// A figure over rounds: the median of PerRound, each value shown with Format (one number, e.g.
// "%.2fx"). Met says whether the median meets the aim; null Met: only reported. The note is
// printed only with a missed aim.
template <class MetFn>
void PrintRoundsFigure(const char* name, const std::vector<double>& PerRound, const char* Format, const char* aim,
                       MetFn&& Met, const std::string& note = "") {
    const double median = Median(PerRound);
    const auto [least, most] = std::minmax_element(PerRound.begin(), PerRound.end());
    const std::string spread = Text(Format, *least) + ".." + Text(Format, *most);
    const bool met = Met(median);
    PrintFigureLine(name, Text(Format, median), spread, aim, met ? "yes" : "no", met ? "" : note);
}

inline void PrintReportedRounds(const char* name, const std::vector<double>& PerRound, const char* Format) {
    const auto [least, most] = std::minmax_element(PerRound.begin(), PerRound.end());
    PrintFigureLine(name, Text(Format, Median(PerRound)), Text(Format, *least) + ".." + Text(Format, *most), "-",
                    "-", "");
}

}  // namespace bench
