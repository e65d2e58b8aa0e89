// The window tests open real windows: the window system keeps memory of its
// own (its message bus connection, graphics drivers it loads and unloads
// again) that the leak check reports from libraries already gone at the exit,
// where no suppression can name them. This binary alone skips the check at
// its exit; the headless plays of the other test binaries keep it.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __lsan_is_turned_off() { return 1; }
#endif
