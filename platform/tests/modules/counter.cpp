// State that each library built from this code must keep for itself.
int gCounter = 0;

int bumpCounter() { return ++gCounter; }
