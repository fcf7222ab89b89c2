// The start-up: hands the command line to the driver and ends with its status.
#include <cstdlib>

#include "kron.h"

int main(int argc, char* argv[]) {
  std::exit(kron_main(argc, argv));
}
