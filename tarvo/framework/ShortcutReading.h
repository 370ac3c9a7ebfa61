// Shortcut files read on worker threads, each with a COM apartment and a link object of its own,
// and handed to the calling thread one by one in the order asked for.
#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/Handles.h"
#include "framework/Shell.h"

namespace fw {

// What a shortcut file gives: the link's target, description and icon. A file that is no
// shortcut gives no target and no description, and the icon its own association gives it; a
// file that is not opened (see ReadShortcuts) the same, with the icon of its type.
struct TShortcutRead {
    bool Resolved = true;  // false only if the resolve step ran and failed
    std::wstring Target;   // empty too for a link to something that is no file
    std::wstring Description;
    UniqueIcon Icon;  // from the icon location, else from the target, else the file's association
};

// Whether the file at Path may be opened at all: false for a name that the system maps to a
// device. It runs on the workers, several at a time.
using TOpenPermit = std::function<bool(const std::wstring& Path)>;
// The resolve step, given a link object with the shortcut at Path loaded. It runs on the
// workers, several at a time.
using TResolveStep = std::function<bool(TShellLinkReader& Link, const std::wstring& Path)>;
// Takes what file Index of the paths gave; false stops the reading.
using TTakeShortcut = std::function<bool(size_t Index, TShortcutRead& Read)>;
// Handles every message the calling thread has waiting.
using TAnswerMessages = std::function<void()>;

// Reads every file of Paths and hands each to Take on the calling thread, in the order of
// Paths, as soon as it and those before it are read. Only a file that MayOpen permits and that
// opens as a file on a disk is read (no device, pipe or folder, whose reading could wait for
// good); any other is handed over as a file that is no shortcut. Waiting for them, the calling
// thread handles its paint messages and what other threads send it, and nothing else; given
// Answer, it runs Answer instead as soon as any message comes while it waits, and between the
// files it takes at least every kAnswerEveryMs, so that its windows answer their input
// throughout. Whether every file was handed over: false if Take stopped it or no link object
// could be made; what was not handed over is dropped. The workers (up to min(processors, 4), no more
// than there are files) are made for the reading and end once no reading has a file left to
// take: between readings the process holds none of them.
bool ReadShortcuts(const std::vector<std::wstring>& Paths, const TOpenPermit& MayOpen, const TResolveStep& Resolve,
                   const TTakeShortcut& Take, const TAnswerMessages& Answer = {});

// The longest run of taking files between two answers of the messages (with Answer).
inline constexpr DWORD kAnswerEveryMs = 15;

}  // namespace fw
