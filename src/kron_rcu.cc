// kron_rcu: warning periods and the fixed date list.
#include "kron_rcu.h"

void fixed_date_list() {}
