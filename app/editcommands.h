#pragma once

// The Edit menu's commands are the standard editing commands of the focused text
// field; the program adds no handling of its own.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

void ApplyToFocusedField(EditCommand command);
