// kron_rcu: the warning period and the fixed date list: reading the resource
// files, taking in holidays, sorting, grouping and printing.
#pragma once

#include "list_frame.h"

// Prints the fixed date list of the processed year and month (or of the
// warning period around the actual date), with the frame make_list_frame
// makes from the settings. rc_elems_count keeps the number of entries
// afterwards: 0 means nothing matched. Changes no setting.
void fixed_date_list();
