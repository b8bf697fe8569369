#include <cstdio>

int main() {
  std::puts("Fruit Weave");
  return 0;
}
