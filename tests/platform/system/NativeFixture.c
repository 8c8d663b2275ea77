/* Entry points for the native binding tests. */
int FixtureAdd(int a, int b) {
    return a + b;
}
int FixtureAnswer(void) {
    return 42;
}
