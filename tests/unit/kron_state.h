// The state of a fresh run, for the unit test fixtures.
#pragma once

// Every setting at its default (init_settings), no date variables, no
// holidays and no holiday marks, an empty fixed date list outside the
// list's blocks and no week padding. The terminal state is reset by the
// tests that need it (reset_tty_state).
void reset_kron_state();

// The actual date, which is also the processed date (month and year), and
// the first day of the week (1 = Monday).
void set_today(int day, int month, int year, int first_day = 1);
