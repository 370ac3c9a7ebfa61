// The icon of a shortcut whose own icon cannot be had, so that no button is blank.
#pragma once
#include <string>

#include "framework/Handles.h"

// Whether the icon leaves a small canvas as it was, white or black: no icon, or one that is
// clear all over (a program file whose icon resource is empty).
bool IconDrawsNothing(HICON Icon);

// The shell's icon for the type of the target (a folder's for a folder), else the generic
// application or document icon.
fw::UniqueIcon StandInIcon(const std::wstring& Target);
