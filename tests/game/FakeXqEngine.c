/* A stand-in for the Chinese chess library that reports whatever end code a
   test sets, for the game flow's end-code handling. Only the entries that
   handling calls are here; the position text is a fixed word. */
#define FAKE_EXPORT __attribute__((visibility("default")))

static int messageType = 0;
static const char fen[] = "fake";

FAKE_EXPORT void FakeSetMessageType(int code) {
    messageType = code;
}
FAKE_EXPORT int GetMessageType(void) {
    return messageType;
}
FAKE_EXPORT int GetFenLength(void) {
    return (int)(sizeof fen - 1);
}
FAKE_EXPORT int GetFenByIndex(int index) {
    return index >= 0 && index < (int)(sizeof fen - 1) ? fen[index] : 0;
}
