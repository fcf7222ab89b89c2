"""The year of the calendar reform, end to end, in both editions: 1752 loses
3 to 13 September (English), 1582 loses 5 to 14 October (German), and
each has 355 days. Every period counts the days that exist: week N and its
sheet, N days forwards or backwards and the day the sheet marks, the last
day of the year, tomorrow across the gap and across New Year, weeks across
New Year on both sides of the reform year, the holidays there, and the
n'th weekday of the reform month.

The expected days are read off the printed sheets of the reform month:

    September 1752 (Mo-Su)         Oktober 1582
     Mo Tu We Th Fr Sa Su          Montag     1 18 25
         1  2 14 15 16 17          Dienstag   2 19 26
     18 19 20 21 22 23 24          Mittwoch   3 20 27
     25 26 27 28 29 30             Donnerstag 4 21 28
                                   Freitag   15 22 29
                                   Samstag   16 23 30
                                   Sonntag   17 24 31

1 January 1752 is a Wednesday, 31 December 1752 a Sunday, 1 January 1753
a Monday; 1 January 1582 is a Monday, 31 December 1582 a Friday, 1 January
1583 a Saturday. The lists without a sheet run with -H no; the sheets are
written to a pipe, so the actual day is framed by 0x11/0x10 and legal
holidays by 0xAE/0xAF.
"""

import re

EN_WEEKDAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']
DE_WEEKDAYS = ['Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa', 'So']
EN_MONTHS = {'Jan': 'January', 'Aug': 'August', 'Sep': 'September',
             'Oct': 'October', 'Nov': 'November', 'Dec': 'December'}
DE_MONTHS = {'Jan': 'Januar', 'Aug': 'August', 'Sep': 'September',
             'Okt': 'Oktober', 'Nov': 'November', 'Dez': 'Dezember'}
TITLE = {'en': 'Fixed date list:', 'de': 'Terminliste:'}


def suffix(day):
    if day in (11, 12, 13):
        return "'th"
    return {1: "'st", 2: "'nd", 3: "'rd"}.get(day % 10, "'th")


def entry(ed, weekday, month, day, year, text=''):
    """One line of the fixed date list."""
    tail = ' ' + text if text else ''
    if ed == 'en':
        return "%s, %s %3d%s %d:%s" % (weekday, month, day, suffix(day), year, tail)
    return "%s, %3d %s %d:%s" % (weekday, day, month, year, tail)


def days(pattern):
    """'Sep 25-30, Oct 1' -> [('Sep', 25), ..., ('Sep', 30), ('Oct', 1)]."""
    out = []
    for piece in pattern.split(','):
        month, numbers = piece.split()
        first, _, last = numbers.partition('-')
        for d in range(int(first), int(last or first) + 1):
            out.append((month, d))
    return out


def week_lines(ed, pattern, year, next_year_from=None):
    """The seven days of a week N, Monday first; the days from the month
    `next_year_from` on (January) belong to the next year."""
    names = EN_WEEKDAYS if ed == 'en' else DE_WEEKDAYS
    lines = []
    for weekday, (month, d) in zip(names, days(pattern)):
        y = year + 1 if month == next_year_from else year
        lines.append(entry(ed, weekday, month, d, y))
    return lines


def listing(ed, lines):
    return '\n%s\n\n%s' % (TITLE[ed], ''.join(line + '\n' for line in lines))


def text(*lines):
    return ''.join(line + '\n' for line in lines)


def list_and_sheet(ed, lines):
    """A check: the list after the sheet is exactly `lines`, and the sheet
    shows the months of the listed days and no other."""
    months = EN_MONTHS if ed == 'en' else DE_MONTHS
    title = TITLE[ed]

    def check(out, err, status, scratch):
        out = out.decode('latin-1')
        sheet, found, rest = out.partition('\n' + title + '\n\n')
        if not found:
            return 'no list after the sheet'
        if rest != ''.join(line + '\n' for line in lines):
            return 'list differs:\n' + rest
        listed = {months[m] for m in re.findall(r'\b(%s)\b' % '|'.join(months), rest)}
        shown = {name for name in months.values() if name in sheet}
        if listed != shown:
            return 'sheet shows %s, list has %s' % (sorted(shown), sorted(listed))
        return None
    return check


# Week N of the reform year, Monday to Sunday: the week that spans the gap,
# the weeks after it up to the last, 52 (the year has none) and 53 (not
# accepted in the reform year); 99 is the last week.
EN_WEEKS = [
    (35, 'Aug 24-30'),
    (36, 'Aug 31, Sep 1-2, Sep 14-17'),
    (37, 'Sep 18-24'),
    (38, 'Sep 25-30, Oct 1'),
    (39, 'Oct 2-8'),
    (40, 'Oct 9-15'),
    (41, 'Oct 16-22'),
    (42, 'Oct 23-29'),
    (43, 'Oct 30-31, Nov 1-5'),
    (44, 'Nov 6-12'),
    (45, 'Nov 13-19'),
    (46, 'Nov 20-26'),
    (47, 'Nov 27-30, Dec 1-3'),
    (48, 'Dec 4-10'),
    (49, 'Dec 11-17'),
    (50, 'Dec 18-24'),
    (51, 'Dec 25-31'),
    (99, 'Dec 25-31'),
]
DE_WEEKS = [
    (35, 'Aug 27-31, Sep 1-2'),
    (36, 'Sep 3-9'),
    (37, 'Sep 10-16'),
    (38, 'Sep 17-23'),
    (39, 'Sep 24-30'),
    (40, 'Okt 1-4, Okt 15-17'),
    (41, 'Okt 18-24'),
    (42, 'Okt 25-31'),
    (43, 'Nov 1-7'),
    (44, 'Nov 8-14'),
    (45, 'Nov 15-21'),
    (46, 'Nov 22-28'),
    (47, 'Nov 29-30, Dez 1-5'),
    (48, 'Dez 6-12'),
    (49, 'Dez 13-19'),
    (50, 'Dez 20-26'),
    (51, 'Dez 27-31, Jan 1-2'),
    (99, 'Dez 27-31, Jan 1-2'),
]

CASES = []
for ed, date, year, weeks in (('en', '%17520601', 1752, EN_WEEKS),
                              ('de', '%15820601', 1582, DE_WEEKS)):
    for n, pattern in weeks:
        lines = week_lines(ed, pattern, year, next_year_from='Jan')
        CASES.append(dict(
            name='week_%d_%s' % (n, ed), ed=ed,
            args=[date, '-H', 'no', '-fnone', '-C%dw' % n],
            files={'none': ''}, stdout=listing(ed, lines)))
        CASES.append(dict(
            name='week_%d_sheet_%s' % (n, ed), ed=ed,
            args=[date, '-H', 'no', '-fnone', '-s1', '-C%dw' % n],
            files={'none': ''}, stdout=None, check=list_and_sheet(ed, lines)))
    CASES += [
        dict(name='week_52_is_none_%s' % ed, ed=ed,
             args=[date, '-fnone', '-C52w'], files={'none': ''},
             stdout='', status=1),
        dict(name='week_53_is_refused_%s' % ed, ed=ed,
             args=[date, '-fnone', '-C53w'], files={'none': ''},
             stdout='', stderr=None, status=126),
    ]

# Week N across New Year next to the reform year.
CASES += [
    dict(name='week_1_of_1752_begins_in_1751_en', ed='en',
         args=['%17520601', '-H', 'no', '-fnone', '-C1w'], files={'none': ''},
         stdout=listing('en', week_lines('en', 'Dec 30-31, Jan 1-5', 1751,
                                         next_year_from='Jan'))),
    dict(name='week_0_of_1753_is_its_first_en', ed='en',
         args=['%17530601', '-H', 'no', '-fnone', '-C0w'], files={'none': ''},
         stdout=listing('en', week_lines('en', 'Jan 1-7', 1753))),
    # 1 and 2 January 1583 belong to the last week of 1582, which has 355
    # days: week 0 of 1583 begins on Monday 27 December 1582.
    dict(name='week_0_of_1583_begins_in_1582_de', ed='de',
         args=['%15830601', '-H', 'no', '-fnone', '-C0w'], files={'none': ''},
         stdout=listing('de', week_lines('de', 'Dez 27-31, Jan 1-2', 1582,
                                         next_year_from='Jan'))),
    dict(name='week_1_of_1583_de', ed='de',
         args=['%15830601', '-H', 'no', '-fnone', '-C1w'], files={'none': ''},
         stdout=listing('de', week_lines('de', 'Jan 3-9', 1583))),
]

# The last day of the year, by 999 and by its number, and the first day
# after the gap by its number.
for ed, date, period, want in (
        ('en', '%17520601', '999d', ('Sun', 'Dec', 31, 1752)),
        ('en', '%17520601', '355d', ('Sun', 'Dec', 31, 1752)),
        ('en', '%17520601', '247d', ('Thu', 'Sep', 14, 1752)),
        ('de', '%15820601', '999d', ('Fr', 'Dez', 31, 1582)),
        ('de', '%15820601', '355d', ('Fr', 'Dez', 31, 1582)),
        ('de', '%15820601', '278d', ('Fr', 'Okt', 15, 1582))):
    CASES.append(dict(
        name='day_%s_%s' % (period, ed), ed=ed,
        args=[date, '-H', 'no', '-fnone', '-C' + period], files={'none': ''},
        stdout=listing(ed, [entry(ed, *want)])))

# Tomorrow across the gap and across New Year, days forwards past the
# year's end, and the last weekday of the year.
CASES += [
    dict(name='tomorrow_across_gap_en', ed='en',
         args=['%17520902', '-H', 'no', '-ct'],
         files={'kronrc': '17520914 a\n0 every\n'},
         stdout=listing('en', [entry('en', 'Thu', 'Sep', 14, 1752, 'a'),
                               entry('en', 'Thu', 'Sep', 14, 1752, 'every')])),
    dict(name='today_and_tomorrow_across_gap_en', ed='en',
         args=['%17520902', '-H', 'no', '-cdt'],
         files={'kronrc': '17520914 a\n0 every\n'},
         stdout=listing('en', [entry('en', 'Wed', 'Sep', 2, 1752, 'every'),
                               entry('en', 'Thu', 'Sep', 14, 1752, 'a'),
                               entry('en', 'Thu', 'Sep', 14, 1752, 'every')])),
    dict(name='tomorrow_across_gap_de', ed='de',
         args=['%15821004', '-H', 'no', '-ct'],
         files={'kronrc': '15821015 a\n0 jeden\n'},
         stdout=listing('de', [entry('de', 'Fr', 'Okt', 15, 1582, 'a'),
                               entry('de', 'Fr', 'Okt', 15, 1582, 'jeden')])),
    dict(name='tomorrow_into_1753_en', ed='en',
         args=['%17521231', '-H', 'no', '-ct'],
         files={'kronrc': '17520101 old\n17530101 new\n'},
         stdout=listing('en', [entry('en', 'Mon', 'Jan', 1, 1753, 'new')])),
    dict(name='tomorrow_into_1752_en', ed='en',
         args=['%17511231', '-H', 'no', '-ct'],
         files={'kronrc': '17510101 old\n17520101 new\n'},
         stdout=listing('en', [entry('en', 'Wed', 'Jan', 1, 1752, 'new')])),
    dict(name='tomorrow_into_1583_de', ed='de',
         args=['%15821231', '-H', 'no', '-ct'],
         files={'kronrc': '15820101 alt\n15830101 neu\n'},
         stdout=listing('de', [entry('de', 'Sa', 'Jan', 1, 1583, 'neu')])),
    dict(name='days_forwards_past_year_end_en', ed='en',
         args=['%17521228', '-H', 'no', '-c5+'],
         files={'kronrc': '17520101 x\n'}, stdout='', status=1),
    dict(name='days_forwards_past_year_end_de', ed='de',
         args=['%15821228', '-H', 'no', '-c5+'],
         files={'kronrc': '15820101 x\n'}, stdout='', status=1),
    # 1752 has 51 Sundays, the last on 31 December; 1582 has 51 Fridays and
    # its last Sunday is 26 December.
    dict(name='last_weekday_of_year_en', ed='en',
         args=['%17520101', '-H', 'no', '-cy'],
         files={'kronrc': '0000*d99sun last\n0000*d51sun 51st\n'
                          '0000*d52sun 52nd\n'},
         stdout=listing('en', [entry('en', 'Sun', 'Dec', 31, 1752, '51st'),
                               entry('en', 'Sun', 'Dec', 31, 1752, 'last')])),
    dict(name='last_weekday_tomorrow_en', ed='en',
         args=['%17521230', '-H', 'no', '-ct'],
         files={'kronrc': '0000*d99sun last\n'},
         stdout=listing('en', [entry('en', 'Sun', 'Dec', 31, 1752, 'last')])),
    dict(name='last_weekday_of_year_de', ed='de',
         args=['%15820101', '-H', 'no', '-cy'],
         files={'kronrc': '0000*d99fr freitag\n0000*d99so sonntag\n'
                          '0000*d52fr zu-weit\n'},
         stdout=listing('de', [entry('de', 'So', 'Dez', 26, 1582, 'sonntag'),
                               entry('de', 'Fr', 'Dez', 31, 1582, 'freitag')])),
]

# A week across New Year lists the days of both years, asked from either
# side and on both sides of the reform year; English weeks begin on Sunday,
# German ones on Monday.
NEW_YEAR_RC = '00000101 A\n%d0101 B\n00001231 C\n00000102 D\n'
NEW_YEAR_WEEKS = [
    # edition, the new year, the actual dates, its 31 Dec, 1 Jan, 2 Jan
    ('en', 1753, ('%17521231', '%17530102'), ('Sun', 'Mon', 'Tue')),
    ('en', 1752, ('%17511231', '%17520102'), ('Tue', 'Wed', 'Thu')),
    ('de', 1583, ('%15821231', '%15830102'), ('Fr', 'Sa', 'So')),
]
for ed, new_year, dates, (dec31, jan1, jan2) in NEW_YEAR_WEEKS:
    dec, jan = ('Dec', 'Jan') if ed == 'en' else ('Dez', 'Jan')
    lines = [entry(ed, dec31, dec, 31, new_year - 1, 'C'),
             entry(ed, jan1, jan, 1, new_year, 'A'),
             entry(ed, jan1, jan, 1, new_year, 'B'),
             entry(ed, jan2, jan, 2, new_year, 'D')]
    for date in dates:
        CASES.append(dict(
            name='week_across_new_year_%s_%s' % (date[1:], ed), ed=ed,
            args=[date, '-H', 'no', '-cw'],
            files={'kronrc': NEW_YEAR_RC % new_year},
            stdout=listing(ed, lines)))

# The holidays of such a week, from either side of New Year 1753 and 1583.
EN_HOLIDAYS_1753 = listing('en', [
    entry('en', 'Sun', 'Dec', 31, 1752, 'Sylvester'),
    entry('en', 'Mon', 'Jan', 1, 1753, "New Year's Day"),
    entry('en', 'Sat', 'Jan', 6, 1753, "Three King's Day")])
DE_HOLIDAYS_1583 = listing('de', [
    entry('de', 'Fr', 'Dez', 31, 1582, 'Silvester'),
    entry('de', 'Sa', 'Jan', 1, 1583, 'Neujahr')])
for ed, date, want in (('en', '%17521231', EN_HOLIDAYS_1753),
                       ('en', '%17530106', EN_HOLIDAYS_1753),
                       ('de', '%15821231', DE_HOLIDAYS_1583),
                       ('de', '%15830102', DE_HOLIDAYS_1583)):
    CASES.append(dict(
        name='week_holidays_across_new_year_%s_%s' % (date[1:], ed), ed=ed,
        args=[date, '-H', 'no', '-fnone', '-cew'], files={'none': ''},
        stdout=want))

# N days forwards or backwards: the sheet shows the month of the far end and
# marks it as the actual day, and the list names the same day. The far end
# lies before the gap, after it where the full-length count would put it on
# a dropped day, and after it in a later month.
EN_AUG_1752_30 = text(
    "",
    "     August 1752",
    " Mo Tu We Th Fr Sa Su",
    "                 1  2",
    "  3  4  5  6  7  8  9",
    " 10 11 12 13 14 15 16",
    " 17 18 19 20 21 22 23",
    " 24 25 26 27 28 29\x1130\x10",
    " 31                  ")


def en_sep_1752(week_3, week_4):
    return text(
        "",
        "    September 1752",
        " Mo Tu We Th Fr Sa Su",
        "     1  2 14 15 16 17",
        week_3,
        week_4,
        "                     ",
        "                     ",
        "                     ")


DE_OCT_1582_ROWS = [
    "Montag        1 18 25         ",
    "Dienstag      2 19 26         ",
    "Mittwoch      3 20 27         ",
    "Donnerstag    4 21 28         ",
    "Freitag      15 22 29         ",
    "Samstag      16 23 30         ",
    "Sonntag      17 24 31         ",
]


def de_oct_1582(marked_row):
    """The October 1582 sheet with the row of the marked day replaced."""
    rows = [marked_row if row.split()[0] == marked_row.split()[0] else row
            for row in DE_OCT_1582_ROWS]
    return text("", "Oktober 1582", "", *rows)


CASES += [
    dict(name='days_forwards_before_gap_en', ed='en',
         args=['%17520820', '-fnone', '-s1', '-C10+'], files={'none': ''},
         stdout=EN_AUG_1752_30 + listing('en', [entry('en', 'Sun', 'Aug', 30, 1752)])),
    dict(name='days_forwards_across_gap_en', ed='en',
         args=['%17520901', '-fnone', '-s1', '-C10+'], files={'none': ''},
         stdout=en_sep_1752("\xae18\xaf19 20 21\x1122\x1023 24",
                            " 25 26 27 28 29 30   ")
         + listing('en', [entry('en', 'Fri', 'Sep', 22, 1752)])),
    dict(name='days_forwards_to_month_end_after_gap_en', ed='en',
         args=['%17520820', '-fnone', '-s1', '-C30+'], files={'none': ''},
         stdout=en_sep_1752("\xae18\xaf19 20 21 22 23 24",
                            " 25 26 27 28 29\x1130\x10  ")
         + listing('en', [entry('en', 'Sat', 'Sep', 30, 1752)])),
    dict(name='days_backwards_after_gap_en', ed='en',
         args=['%17520925', '-fnone', '-s1', '-C5-'], files={'none': ''},
         stdout=en_sep_1752("\xae18\xaf19\x1120\x1021 22 23 24",
                            " 25 26 27 28 29 30   ")
         + listing('en', [entry('en', 'Wed', 'Sep', 20, 1752)])),
    dict(name='days_backwards_across_gap_en', ed='en',
         args=['%17520915', '-fnone', '-s1', '-C5-'], files={'none': ''},
         stdout=EN_AUG_1752_30 + listing('en', [entry('en', 'Sun', 'Aug', 30, 1752)])),
    dict(name='days_backwards_in_december_en', ed='en',
         args=['%17521220', '-fnone', '-s1', '-C5-'], files={'none': ''},
         stdout=text(
             "",
             "    December 1752",
             " Mo Tu We Th Fr Sa Su",
             "              1  2  3",
             "  4  5  6  7  8  9 10",
             " 11 12 13 14\x1115\x1016 17",
             " 18 19 20 21 22 23 24",
             "\xae25\xaf26\xaf27 28 29 30 31",
             "                     ")
         + listing('en', [entry('en', 'Fri', 'Dec', 15, 1752)])),
    dict(name='days_forwards_before_gap_de', ed='de',
         args=['%15820925', '-fnone', '-s1', '-C5+'], files={'none': ''},
         stdout=text(
             "",
             "September 1582",
             "",
             "Montag           3 10 17 24   ",
             "Dienstag         4 11 18 25   ",
             "Mittwoch         5 12 19 26   ",
             "Donnerstag       6 13 20 27   ",
             "Freitag          7 14 21 28   ",
             "Samstag       1  8 15 22 29   ",
             "Sonntag       2  9 16 23\x1130\x10  ")
         + listing('de', [entry('de', 'So', 'Sep', 30, 1582)])),
    dict(name='days_forwards_across_gap_de', ed='de',
         args=['%15821001', '-fnone', '-s1', '-C5+'], files={'none': ''},
         stdout=de_oct_1582("Samstag     \x1116\x1023 30         ")
         + listing('de', [entry('de', 'Sa', 'Okt', 16, 1582)])),
    dict(name='days_forwards_to_month_end_after_gap_de', ed='de',
         args=['%15821001', '-fnone', '-s1', '-C20+'], files={'none': ''},
         stdout=de_oct_1582("Sonntag      17 24\x1131\x10        ")
         + listing('de', [entry('de', 'So', 'Okt', 31, 1582)])),
    dict(name='days_backwards_after_gap_de', ed='de',
         args=['%15821020', '-fnone', '-s1', '-C3-'], files={'none': ''},
         stdout=de_oct_1582("Sonntag     \x1117\x1024 31         ")
         + listing('de', [entry('de', 'So', 'Okt', 17, 1582)])),
    dict(name='days_backwards_in_december_de', ed='de',
         args=['%15821220', '-fnone', '-s1', '-C5-'], files={'none': ''},
         stdout=text(
             "",
             "Dezember 1582",
             "",
             "Montag           6 13 20 27   ",
             "Dienstag         7 14 21 28   ",
             "Mittwoch      1  8\x1115\x1022 29   ",
             "Donnerstag    2  9 16 23 30   ",
             "Freitag       3 10 17 24 31   ",
             "Samstag       4 11 18\xae25\xaf     ",
             "Sonntag       5 12 19\xae26\xaf     ")
         + listing('de', [entry('de', 'Mi', 'Dez', 15, 1582)])),
]

# The n'th weekday of the reform month counts the weekdays that exist: the
# first Tuesday before the gap is followed by the one after it, and seven
# days on from a weekday before the gap are no dropped day.
NTH_WEEKDAYS = {
    'en': ('%17520901', [('000009thu1', ('Thu', 'Sep', 14, 1752)),
                         ('000009wed2', ('Wed', 'Sep', 20, 1752)),
                         ('000009tue3', ('Tue', 'Sep', 26, 1752))]),
    'de': ('%15821001', [('000010fre1', ('Fr', 'Okt', 15, 1582)),
                         ('000010mit2', ('Mi', 'Okt', 20, 1582)),
                         ('000010mon3', ('Mo', 'Okt', 25, 1582))]),
}
for ed, (date, lines) in NTH_WEEKDAYS.items():
    CASES.append(dict(
        name='nth_weekday_across_gap_%s' % ed, ed=ed,
        args=[date, '-H', 'no', '-cm'],
        files={'kronrc': ''.join('%s %s\n' % (part, part[-4:])
                                 for part, _ in reversed(lines))},
        stdout=listing(ed, [entry(ed, *want, text=part[-4:])
                            for part, want in lines])))

# The same third weekday as the actual date, as the far end of a period and
# as a date variable.
for ed, form, far, want in (
        ('en', '09tue3', '17520926', ('Tue', 'Sep', 26, 1752)),
        ('de', '10mon3', '15821025', ('Mo', 'Okt', 25, 1582))):
    y = far[:4]
    for name, date, period in (('actual_date', y + form, '-cd'),
                               ('period_end', y + '0101', '-c' + form),
                               ('date_variable', y + '0101', '-cy')):
        CASES.append(dict(
            name='nth_weekday_across_gap_%s_%s' % (name, ed), ed=ed,
            args=['%' + date, '-H', 'no', period],
            files={'kronrc': 'a=%s\n0000@a var\n%s x\n' % (form, far)},
            stdout=listing(ed, [entry(ed, *want, text='var'),
                                entry(ed, *want, text='x')])))

# Date variables step over the gap by the days that exist.
CASES += [
    dict(name='date_variable_steps_over_gap_en', ed='en',
         args=['%17520101', '-H', 'no', '-cy'],
         files={'kronrc': 'a=0902\na++\n0000@a a\nb=0914\nb--\n0000@b b\n'
                          'c=0901\nc+=5\n0000@c c\n'},
         stdout=listing('en', [entry('en', 'Wed', 'Sep', 2, 1752, 'b'),
                               entry('en', 'Thu', 'Sep', 14, 1752, 'a'),
                               entry('en', 'Sun', 'Sep', 17, 1752, 'c')])),
    dict(name='date_variable_steps_over_gap_de', ed='de',
         args=['%15820101', '-H', 'no', '-cy'],
         files={'kronrc': 'a=1004\na++\n0000@a a\nb=1015\nb--\n0000@b b\n'
                          'c=1001\nc+=5\n0000@c c\n'},
         stdout=listing('de', [entry('de', 'Do', 'Okt', 4, 1582, 'b'),
                               entry('de', 'Fr', 'Okt', 15, 1582, 'a'),
                               entry('de', 'Sa', 'Okt', 16, 1582, 'c')])),
]
