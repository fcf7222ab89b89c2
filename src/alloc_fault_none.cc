// The release programs never fail an allocation on purpose.
#include "kron_utl.h"

bool alloc_fault_hit() { return false; }
