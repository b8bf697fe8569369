// Clock() is the current runtime's (engine/runtime).
