// The icon of a shortcut whose own icon cannot be had, so that no button is blank.
#pragma once
#include <string>

#include "framework/Handles.h"

// Whether the icon leaves a small canvas as it was, white or black: no icon, or one that is
// clear all over (a program file whose icon resource is empty).
bool IconDrawsNothing(HICON Icon);

// For a program the shell's generic application icon, for anything else the shell's icon for
// the target's type (a folder's for a folder) or its generic document icon; the first of them
// that draws something, else the system's application icon.
fw::UniqueIcon StandInIcon(const std::wstring& Target);
