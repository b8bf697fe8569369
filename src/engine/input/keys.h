// The few keys the game reacts to besides back: arrows page through lists.
#pragma once

namespace fw::input {

enum class Key { Left, Right, Up, Down, PageUp, PageDown };

}  // namespace fw::input
