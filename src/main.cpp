// TODO: stand-in
int main() { return 0; }
