"""Week and tomorrow periods across a month or a year end, and periods at
the ends of the calendar, end to end in both editions: a line is listed on
the day it names whichever day of the same week kron runs on. English
weeks begin on Sunday, German ones on Monday; 1 April 1995 is a Saturday.
Output goes to a pipe, so the actual day is framed by 0x11/0x10 and legal
holidays by 0xAE/0xAF."""

GERMAN_WEEKDAYS = {'sun': 'son', 'fri': 'fre', 'sat': 'sam'}


def german(lines):
    """The lines with German weekday names in their date parts."""
    out = []
    for line in lines.splitlines(True):
        part, sep, text = line.partition(' ')
        for en, de in GERMAN_WEEKDAYS.items():
            part = part.replace(en, de)
        out.append(part + sep + text)
    return ''.join(out)


def listed(ed, *entries):
    title = 'Fixed date list' if ed == 'en' else 'Terminliste'
    return '\n%s:\n\n' % title + ''.join(e + '\n' for e in entries)


def both(name, args, lines, en, de):
    """One row per edition; `en` and `de` are the listed entries (none:
    nothing is listed and the run ends with status 1)."""
    rows = []
    for ed, entries in (('en', en), ('de', de)):
        rows.append(dict(
            name='%s_%s' % (name, ed),
            ed=ed,
            args=args,
            files={'kronrc': lines if ed == 'en' else german(lines)},
            stdout=listed(ed, *entries) if entries else '',
            status=0 if entries else 1,
        ))
    return rows


RENT = '00000026 rent\n00000027 miete\n'
LAST = '000000sun9 last-sunday\n000000fri9 last-friday\n'

CASES = (
    # A day of every month: the week Sun 26 Mar - Sat 1 Apr (English) or
    # Mon 27 Mar - Sun 2 Apr (German), seen from each of its days.
    both('day_of_month_week_from_its_tuesday', ['%19950328', '-H', 'no', '-cw'], RENT,
         ["Sun, Mar  26'th 1995: rent", "Mon, Mar  27'th 1995: miete"],
         ['Mo,  27 M\x84r 1995: miete'])
    + both('day_of_month_week_from_its_saturday', ['%19950401', '-H', 'no', '-cw'], RENT,
           ["Sun, Mar  26'th 1995: rent", "Mon, Mar  27'th 1995: miete"],
           ['Mo,  27 M\x84r 1995: miete'])
    + both('day_of_month_week_from_its_sunday', ['%19950402', '-H', 'no', '-cw'], RENT,
           [], ['Mo,  27 M\x84r 1995: miete'])
    # The rest of the week is Saturday 1 April (and Sunday, German).
    + both('first_of_month_rest_of_week', ['%19950331', '-H', 'no', '-cw+'],
           '00000001 first\n',
           ["Sat, Apr   1'st 1995: first"], ['Sa,   1 Apr 1995: first'])
    + both('first_of_month_tomorrow', ['%19950331', '-H', 'no', '-ct'],
           '00000001 first\n',
           ["Sat, Apr   1'st 1995: first"], ['Sa,   1 Apr 1995: first'])
    # The last day of every month is the month's own last day.
    + both('last_day_of_month_week', ['%19950401', '-H', 'no', '-cw'],
           '00000099 last\n',
           ["Fri, Mar  31'st 1995: last"], ['Fr,  31 M\x84r 1995: last'])
    # The last weekdays of every month in a week that begins in the month
    # before the actual one.
    + both('last_weekdays_week_from_next_month', ['%19950401', '-H', 'no', '-cw'], LAST,
           ["Sun, Mar  26'th 1995: last-sunday", "Fri, Mar  31'st 1995: last-friday"],
           ['Fr,  31 M\x84r 1995: last-friday'])
    + both('last_sunday_week_from_its_sunday', ['%19950430', '-cw'], LAST,
           ["Sun, Apr \x1130'th\x101995: last-sunday"],
           ['Fr,  28 Apr 1995: last-friday', 'So, \x1130\x10Apr 1995: last-sunday'])
    + both('last_sunday_week_from_its_wednesday', ['%19950503', '-cw'], LAST,
           ["Sun, Apr  30'th 1995: last-sunday"], [])
    # Date variables and days of the year resolve in the year of the day
    # they name: tomorrow and a week across New Year.
    + both('date_variable_and_day_of_year_tomorrow',
           ['-vb=0101', '-ct', '%19961231'],
           '0000@b var\n0000*d1 day1\n00000101 plain\n',
           ["Wed, Jan \xae 1'st\xaf1997: day1", "Wed, Jan \xae 1'st\xaf1997: plain",
            "Wed, Jan \xae 1'st\xaf1997: var"],
           ['Mi, \xae 1\xafJan 1997: day1', 'Mi, \xae 1\xafJan 1997: plain',
            'Mi, \xae 1\xafJan 1997: var'])
    + both('date_variable_week_from_new_year', ['-va=1231', '-cw', '%19970101'],
           '0000@a var\n',
           ["Tue, Dec  31'st 1996: var"], ['Di,  31 Dez 1996: var'])
    # Week 1 of 2004 begins on Monday 29 December 2003; week 53 ends on
    # Sunday 2 January 2005.
    + both('week_one_takes_the_previous_years_forms',
           ['-va=1230', '-c1w', '%20040315'],
           '0000@a var\n0000*d365 day365\n0000*w53 week53\n0000*d1 day1\n',
           ["Mon, Dec  29'th 2003: week53", "Tue, Dec  30'th 2003: var",
            "Wed, Dec  31'st 2003: day365", "Thu, Jan \xae 1'st\xaf2004: day1"],
           ['Mo,  29 Dez 2003: week53', 'Di,  30 Dez 2003: var',
            'Mi,  31 Dez 2003: day365', 'Do, \xae 1\xafJan 2004: day1'])
    + both('week_53_takes_the_next_years_forms',
           ['-vb=0101', '-c53w', '%20040315'],
           '0000@b var\n0000*d1 day1\n0000*w0sat week0-saturday\n0000*d2 day2\n',
           ["Sat, Jan \xae 1'st\xaf2005: day1", "Sat, Jan \xae 1'st\xaf2005: var",
            "Sat, Jan \xae 1'st\xaf2005: week0-saturday", "Sun, Jan   2'nd 2005: day2"],
           ['Sa, \xae 1\xafJan 2005: day1', 'Sa, \xae 1\xafJan 2005: var',
            'Sa, \xae 1\xafJan 2005: week0-saturday', 'So,   2 Jan 2005: day2'])
    # At the ends of the calendar a period keeps the days that exist.
    + both('calendar_end_week', ['%99991231', '-Cw'], '',
           ["Sun, Dec \xae26'th\xaf9999:", "Mon, Dec  27'th 9999:", "Tue, Dec  28'th 9999:",
            "Wed, Dec  29'th 9999:", "Thu, Dec  30'th 9999:",
            "Fri, Dec \x1131'st\x109999:"],
           ['Mo,  27 Dez 9999:', 'Di,  28 Dez 9999:', 'Mi,  29 Dez 9999:',
            'Do,  30 Dez 9999:', 'Fr, \x1131\x10Dez 9999:'])
    + both('calendar_end_tomorrow', ['%99991231', '-Clt'], '', [], [])
    + both('calendar_end_today_and_tomorrow', ['%99991231', '-cdt'], '0 every day\n',
           ["Fri, Dec \x1131'st\x109999: every day"],
           ['Fr, \x1131\x10Dez 9999: every day'])
    + both('calendar_start_week', ['%00010101', '-Cw'], '',
           ["Sat, Jan \x11 1'st\x100001:"],
           ['Sa, \x11 1\x10Jan 0001:', 'So,   2 Jan 0001:'])
    + both('calendar_start_week_listed', ['%00010101', '-Clw'], '',
           ["Sat, Jan \x11 1'st\x100001:"],
           ['Sa, \x11 1\x10Jan 0001:', 'So,   2 Jan 0001:'])
    + both('calendar_start_week_0', ['%00010615', '-H', 'no', '-c0w'],
           '000000sat saturday\n000000mon monday\n00000102 second\n',
           ["Sat, Jan   1'st 0001: saturday", "Sun, Jan   2'nd 0001: second"],
           ['Sa,   1 Jan 0001: saturday', 'So,   2 Jan 0001: second'])
)
