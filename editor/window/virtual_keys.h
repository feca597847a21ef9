#pragma once
// The virtual-key codes by which the host knows the keys typed in the editor.
#include <QKeyEvent>
#include <cstdint>

// The code of the key the event names, 0 for a key without one. A character comes as the key it
// is typed on, as the key message names the key, not the character: by the US layout where the
// character is on it, else by the key's place on the keyboard.
int32_t VirtualKeyOf(const QKeyEvent& event);
