"""Every line hits on the day it names: for one resource file that holds
every date part form, for every period that can cross a month or a year
end (t, w, w+, w-, Nw, N+, N-, each with and without l) and for every
actual day of a stretch around month ends, year ends, leap days, the 53rd
week, the reform gap, the New Years of the reform year and the ends of the
calendar, the dates and texts kron lists must be
those that the model in period_oracle.py derives from what the lines and
periods mean. One run per actual day and period; the cases need no
hand-written expectations."""

import period_oracle as po


def stretch(cal):
    """Day numbers of the actual days."""
    days = set()

    def around(d, m, y, before, after):
        n = cal.number(d, m, y)
        days.update(k for k in range(n - before, n + after) if cal.exists(k))

    for y in (1995, 1996):
        for m in range(1, 13):
            around(1, m, y, 3, 3)
    for y in (1997, 2000, 2004, 2005):
        around(1, 1, y, 4, 4)
    around(1, 3, 2000, 3, 3)
    around(1, 3, 2100, 3, 3)
    around(31, 12, 9999, 6, 1)
    around(1, 1, 1, 0, 7)
    # The reform year: every day from a week before the gap to a week after
    # it, the month ends next to the gap, both New Years, and every fifth day
    # of the year between them.
    r, gm = cal.reform, cal.gap_month
    days.update(range(cal.number(cal.gap_first - 1, gm, r) - 6,
                      cal.number(cal.gap_last + 1, gm, r) + 7))
    around(1, gm, r, 4, 3)
    around(1, gm + 1, r, 3, 3)
    around(1, 1, r, 7, 3)
    around(1, 1, r + 1, 7, 3)
    days.update(range(cal.number(1, 1, r), cal.number(31, 12, r) + 1, 5))
    return sorted(days)


def week_of(cal, n):
    """The greatest week number whose week holds day n of its year."""
    y = cal.date(n)[2]
    found = 0
    for week in range(0, 54):
        monday = cal.week_monday(week, y)
        if monday is not None and monday <= n < monday + 7:
            found = week
    return found


def crossing_weeks(cal, y):
    """The week numbers of year y whose weeks cross a month end or the
    reform gap, and the weeks 0, 1, 52, 53 and 99 (the reform year refuses
    a week 53)."""
    weeks = {0, 1, 52, 99} | ({53} if y != cal.reform else set())
    for week in range(1, 54):
        monday = cal.week_monday(week, y)
        if monday is not None and cal.exists(monday) and cal.exists(monday + 6) \
                and (cal.date(monday)[1] != cal.date(monday + 6)[1]
                     or cal.date(monday + 6)[0] - cal.date(monday)[0] != 6):
            weeks.add(week)
    return sorted(weeks)


def list_check(ed, cal, forms, kind, n_, actual):
    want = po.expected_entries(cal, forms, ed, kind, n_, actual)

    def show(entries):
        return ', '.join('%02d.%02d.%04d L%d (%s)' % (cal.date(n) + (i, forms[i].part))
                         for n, i in entries) or 'nothing'

    def check(out, err, status, scratch):
        got = po.parse_list(ed, cal, out)
        if got == want:
            return None
        missing = sorted(set(want) - set(got))
        extra = sorted(set(got) - set(want))
        return 'missing: %s\n  extra: %s' % (show(missing), show(extra))
    return want, check


OPTION = {'t': 'ct', 'tl': 'clt', 'w': 'cw', 'wl': 'clw', 'w+': 'cw+',
          'w-': 'cw-', 'N+': 'c%d+', 'N+l': 'cl%d+', 'N-': 'c%d-',
          'N-l': 'cl%d-', 'Nw': 'c%dw', 'Nwl': 'cl%dw'}


def case(ed, cal, forms, rc, kind, n_, actual):
    d, m, y = cal.date(actual)
    option = '-' + (OPTION[kind] % n_ if '%' in OPTION[kind] else OPTION[kind])
    want, check = list_check(ed, cal, forms, kind, n_, actual)
    return dict(
        name='%s_%s_%04d%02d%02d' % (ed, option[2:], y, m, d),
        ed=ed,
        args=['%%%04d%02d%02d' % (y, m, d), '-H', 'no', option],
        files={'kronrc': rc},
        # The model reads the list in code page 850.
        env={'LC_ALL': 'C'},
        stdout=None,
        status=0 if want else 1,
        check=check,
    )


def cases_of(ed):
    variables = po.edition_variables(ed)
    cal, forms = po.line_forms(ed, variables)
    rc = po.resource_file(forms, variables)
    found = []
    for actual in stretch(cal):
        for kind in ('t', 'tl', 'w', 'wl', 'w+', 'w-'):
            found.append(case(ed, cal, forms, rc, kind, 0, actual))
        for kind in ('N+', 'N+l', 'N-', 'N-l'):
            found.append(case(ed, cal, forms, rc, kind, 5, actual))
        week = week_of(cal, actual)
        for n_ in {max(week - 1, 0), min(week + 1, 53)}:
            found.append(case(ed, cal, forms, rc, 'Nwl', n_, actual))
    for y in (1, cal.reform - 1, cal.reform, cal.reform + 1, 1995, 1996, 2000,
              2003, 2004, 9999):
        actual = cal.number(15, 6, y)
        for n_ in crossing_weeks(cal, y):
            found.append(case(ed, cal, forms, rc, 'Nw', n_, actual))
    return found


CASES = cases_of('en') + cases_of('de')
