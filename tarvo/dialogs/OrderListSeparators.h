// Separator lines in the settings dialog's order list: put in and taken out with the Insert
// and Delete keys and the list's context menu (right click, Shift+F10, the menu key). Like the
// list's moves, they reach the panel only when the dialog is confirmed.
#pragma once
#include "framework/StdCtrls.h"

// Gives the list its keys and its context menu.
void AddSeparatorCommands(fw::TListBox* List);

// A separator line above the selected line, or at the end with none selected; it is then the
// selected line.
void InsertSeparatorLine(fw::TListBox& List);
// Takes out the selected line if it is a separator; the line that takes its place (or the last
// line) is then selected.
void DeleteSeparatorLine(fw::TListBox& List);
