"""--icalendar and --json: the fixed date list and the eternal holiday list
as an iCalendar object or a JSON document, each checked by independent
parsers (export_check.py): the entries of every period family, text
conversion and escaping, folding, holidays, UIDs, the empty list, the
options and their abbreviations, -R and the missing sheet.

The actual date is 15 March 1995, a Wednesday, unless a case says
otherwise."""

from export_check import checked, content_lines, equal, ics_events, json_doc

RC = {'kronrc': ('00000315 A today\n'
                 '00000316 B tomorrow\n'
                 '00000320 C next week\n'
                 '00000301 D march first\n'
                 '00000610 E june\n')}

A = ('1995-03-15', 'A today')
B = ('1995-03-16', 'B tomorrow')
C = ('1995-03-20', 'C next week')
D = ('1995-03-01', 'D march first')
E = ('1995-06-10', 'E june')

# Each period family lists the same entries as its text list.
PERIODS = [
    ('today', '-c', [A]),
    ('tomorrow', '-ct', [B]),
    ('week', '-cw', [A, B]),
    ('month', '-cm', [D, A, B, C]),
    ('year', '-cy', [D, A, B, C, E]),
    ('rest_of_month', '-cm+', [B, C]),
    ('days_after', '-c5+', [C]),
    ('days_before', '-c14-', [D]),
    ('list_of_days', '-cl5+', [B, C]),
    ('list_with_today', '-cdl5+', [A, B, C]),
    ('descending', '-c-m', [C, B, A, D]),
]


def ics_dates(expected):
    def expect(events):
        got = [(e['start'], e['summary']) for e in events]
        return equal('events', got, expected)
    return checked(ics_events, expect)


def json_dates(expected):
    def expect(doc):
        got = [(e['date'], e['text']) for e in doc['fixed_dates']]
        return equal('entries', got, expected)
    return checked(json_doc, expect)


CASES = []
for name, option, expected in PERIODS:
    CASES.append(dict(name='ics_period_' + name,
                      args=['%19950315', '--icalendar', option], files=RC,
                      check=ics_dates(expected)))
    CASES.append(dict(name='json_period_' + name,
                      args=['%19950315', '--json', option], files=RC,
                      check=json_dates(expected)))


def one_event(summary, start, end, categories=(), stamp='19950315T000000Z'):
    def expect(events):
        if len(events) != 1:
            return 'events: %r' % events
        e = events[0]
        return (equal('summary', e['summary'], summary)
                or equal('dates', (e['start'], e['end']), (start, end))
                or equal('categories', e['categories'], list(categories))
                or equal('stamp', e['stamp'], stamp))
    return checked(ics_events, expect)


def one_entry(**fields):
    def expect(doc):
        entries = doc['fixed_dates']
        if len(entries) != 1:
            return 'entries: %r' % entries
        got = {k: entries[0].get(k) for k in fields}
        return equal('entry', got, fields)
    return checked(json_doc, expect)


def summary_line(line):
    """The raw SUMMARY content line, unfolded."""
    def expect(data):
        lines = [l for l in content_lines(data) if l.startswith('SUMMARY:')]
        return equal('SUMMARY line', lines, [line])
    return checked(lambda out: out, expect)


LONG_TEXT = 'x' * 62 + '\u00e4\u20ac' * 30  # two- and three-octet characters

CASES += [
    # One entry with every field of the JSON shape.
    dict(name='json_entry_fields', args=['%19950315', '--json', '-c'],
         files=RC,
         check=one_entry(date='1995-03-15', weekday=3, text='A today',
                         holiday=False, legal_holiday=False, source='file',
                         file='kronrc', line=1)),
    dict(name='ics_event_fields', args=['%19950315', '--icalendar', '-c'],
         files=RC, check=one_event('A today', '1995-03-15', '1995-03-16')),
    # %-sequences are expanded as in the text list.
    dict(name='ics_percent_sequences', args=['%19950315', '--icalendar', '-ct'],
         files={'kronrc': '00000316 in %d days, 100\\% sure\n'},
         check=one_event('in 1 days, 100% sure', '1995-03-16', '1995-03-17')),
    # Text that iCalendar escapes; '~' starts a new line, "\~" is a '~'.
    dict(name='ics_escapes', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': '00000315 a, b; c\\ d~next \\~ e\n'},
         check=summary_line('SUMMARY:a\\, b\\; c\\\\ d\\nnext ~ e')),
    dict(name='ics_escapes_parsed', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': '00000315 a, b; c\\ d~next \\~ e\n'},
         check=one_event('a, b; c\\ d\nnext ~ e', '1995-03-15', '1995-03-16')),
    dict(name='json_escapes', args=['%19950315', '--json', '-c'],
         files={'kronrc': b'00000315 "q" a\\b~next\x01\x7f\n'},
         check=one_entry(text='"q" a\\b\nnext\x01\x7f')),
    # A control character shows as its picture: a TEXT value holds none.
    dict(name='ics_control_character', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': b'00000315 bell\x07\n'},
         check=one_event('bell\u2407', '1995-03-15', '1995-03-16')),
    # Folded at 75 octets (physical_lines checks), never inside a character.
    dict(name='ics_long_line_folds', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': b'00000315 ' + LONG_TEXT.encode('utf-8') + b'\n'},
         check=one_event(LONG_TEXT, '1995-03-15', '1995-03-16')),
    # User text: UTF-8 as it is, anything else as Latin-1.
    dict(name='ics_utf8_text', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': '00000315 Gr\u00fc\u00dfe \u20ac'.encode('utf-8') + b'\n'},
         check=one_event('Gr\u00fc\u00dfe \u20ac', '1995-03-15', '1995-03-16')),
    dict(name='json_latin1_text', args=['%19950315', '--json', '-c'],
         files={'kronrc': b'00000315 Gr\xfc\xdfe \xff\n'},
         check=one_entry(text='Gr\u00fc\u00dfe \u00ff')),
    dict(name='json_utf8_file_name', args=['%19950315', '--json', '-fk\xc3\xa4', '-c'],
         files={'k\u00e4': b'00000315 x\n'},
         check=one_entry(file='k\u00e4', line=1)),
    # Modifier a puts the origin before the text; the export names it apart.
    dict(name='json_origin_modifier', args=['%19950315', '--json', '-ca'],
         files=RC, check=one_entry(text='A today', file='kronrc')),
    # Holidays in the list: legal days marked so (English 1995).
    dict(name='ics_holiday_in_list_en', ed='en',
         args=['%19951224', '--icalendar', '-cet'],
         check=one_event('Christmas Day', '1995-12-25', '1995-12-26',
                         ['HOLIDAY', 'LEGAL HOLIDAY'], '19951224T000000Z')),
    dict(name='ics_memorial_day_in_list_en', ed='en',
         args=['%19950613', '--icalendar', '-cet'],
         check=one_event('Flag Day', '1995-06-14', '1995-06-15', ['HOLIDAY'],
                         '19950613T000000Z')),
    dict(name='json_holiday_in_list_en', ed='en',
         args=['%19951224', '--json', '-cet'],
         check=one_entry(text='Christmas Day', holiday=True,
                         legal_holiday=True, source='holidays', file=None,
                         line=None)),
    # German program texts are code page 850: Buß- und Bettag, a legal day
    # up to 1994, a memorial day from 1995 on.
    dict(name='ics_german_holiday_1994', ed='de',
         args=['%19941115', '--icalendar', '-cet'],
         check=one_event('Bu\u00df- und Bettag', '1994-11-16', '1994-11-17',
                         ['HOLIDAY', 'LEGAL HOLIDAY'], '19941115T000000Z')),
    dict(name='json_german_holiday_1995', ed='de',
         args=['%19951121', '--json', '-cet'],
         check=one_entry(text='Bu\u00df- und Bettag', holiday=True,
                         legal_holiday=False)),
    # -C completes the period: the days without an entry come with an
    # empty text.
    dict(name='json_completion', args=['%19950315', '--json', '-Ct'],
         files={'kronrc': '00000315 A\n'},
         check=one_entry(date='1995-03-16', text='', source='completion',
                         file=None)),
    # An empty list: a valid, empty document and the text list's status.
    dict(name='ics_empty_list', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': '00000101 not today\n'}, status=1,
         check=checked(ics_events, lambda ev: equal('events', ev, []))),
    dict(name='json_empty_list', args=['%19950315', '--json', '-c'],
         status=1,
         check=checked(json_doc, lambda d: equal('doc', d, {'fixed_dates': []}))),
    # No sheet: the command's month, as the list after the sheet.
    dict(name='json_no_sheet_with_command', args=['%19950315', '--json', '-c', '6', '1995'],
         files=RC, check=json_dates([E])),
    dict(name='ics_no_sheet_with_month_list',
         args=['%19950315', '--icalendar', '-c', '3/1995,6/1995'],
         files=RC, check=ics_dates([D, A, B, C, E])),
]


def holidays_expect(count, checks):
    def expect(doc):
        hd = doc['holidays']
        if len(hd) != count:
            return 'holidays: %d, expected %d' % (len(hd), count)
        by_name = {h['name']: h for h in hd}
        for name, fields in checks.items():
            got = {k: by_name.get(name, {}).get(k) for k in fields}
            msg = equal(name, got, fields)
            if msg:
                return msg
        return None
    return checked(json_doc, expect)


def ics_holidays(count, checks):
    def expect(events):
        if len(events) != count:
            return 'events: %d, expected %d' % (len(events), count)
        by_name = {e['summary']: e for e in events}
        for name, (start, cats) in checks.items():
            e = by_name.get(name)
            if e is None:
                return 'no event %r' % name
            msg = equal(name, (e['start'], e['categories']), (start, cats))
            if msg:
                return msg
        return None
    return checked(ics_events, expect)


CASES += [
    # The eternal holiday list with its distances (English 1995: 40 rules).
    dict(name='json_holiday_list_en', ed='en', args=['%19951224', '--json', '-n'],
         check=holidays_expect(40, {
             'Christmas Day': dict(date='1995-12-25', weekday=1,
                                   legal_holiday=True, distance=1),
             'Christmas Eve': dict(legal_holiday=False, distance=0),
             "New Year's Day": dict(distance=-357)})),
    dict(name='json_holiday_list_other_year_en', ed='en',
         args=['%19951224', '--json', '-N', '1996'],
         check=holidays_expect(16, {
             'Christmas Day': dict(date='1996-12-25', distance=None)})),
    dict(name='ics_holiday_list_en', ed='en', args=['%19951224', '--icalendar', '-n'],
         check=ics_holidays(40, {
             'Christmas Day': ('1995-12-25', ['HOLIDAY', 'LEGAL HOLIDAY']),
             'Halloween': ('1995-10-31', ['HOLIDAY'])})),
    dict(name='ics_holiday_list_de', ed='de', args=['%19951224', '--icalendar', '-N'],
         check=ics_holidays(13, {
             'Tag der Deutschen Einheit': ('1995-10-03', ['HOLIDAY', 'LEGAL HOLIDAY']),
             '1\'ter Weihnachtstag': ('1995-12-25', ['HOLIDAY', 'LEGAL HOLIDAY'])})),
    # Both lists in one document.
    dict(name='json_both_lists', args=['%19950315', '--json', '-c', '-N'],
         files=RC,
         check=checked(json_doc, lambda d: equal(
             'keys and entries', (sorted(d), len(d['fixed_dates'])),
             (['fixed_dates', 'holidays'], 1)))),
]

# UIDs: the same on every run and after a line was inserted above; equal
# entries of one date apart.
UID_FILE = '00000315 A today\n00000315 B today\n'
UID_INSERTED = '00000101 new line\n' + UID_FILE


def uids_of(out):
    return {e['summary']: e['uid'] for e in ics_events(out)}


class Uids:
    """Remembers the UIDs of the first case for the next ones."""
    first = None


def remember_uids(out, err, status, scratch):
    Uids.first = uids_of(out)
    if len(set(Uids.first.values())) != 2:
        return 'UIDs not distinct: %r' % Uids.first
    return None


def same_uids(out, err, status, scratch):
    now = uids_of(out)
    now.pop('new line', None)
    return equal('UIDs', now, Uids.first)


def distinct_equal_entries(out, err, status, scratch):
    uids = [e['uid'] for e in ics_events(out)]
    if len(uids) != 2 or len(set(uids)) != 2:
        return 'UIDs of two equal entries: %r' % uids
    return None


CASES += [
    dict(name='uids_first_run', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': UID_FILE}, check=remember_uids),
    dict(name='uids_second_run', args=['%19950315', '--icalendar', '-c'],
         files={'kronrc': UID_FILE}, check=same_uids),
    dict(name='uids_after_inserted_line', args=['%19950315', '--icalendar', '-cy'],
         files={'kronrc': UID_INSERTED},
         check=lambda *a: same_uids(*a) if a[2] == 0 else 'status %d' % a[2]),
    dict(name='uids_equal_entries_of_two_files',
         args=['%19950315', '--icalendar', '-fone+two', '-ca'],
         files={'one': '00000315 same\n', 'two': '00000315 same\n'},
         check=distinct_equal_entries),
    dict(name='uids_same_month_twice',
         args=['%19950315', '--icalendar', '-c', '3/1995,3/1995'],
         files={'kronrc': '00000315 same\n'}, check=distinct_equal_entries),
]

# Without %DATE the stamp is the clock's time in UTC.
CASES += [
    dict(name='ics_stamp_from_clock', args=['--icalendar', '-cy'],
         files={'kronrc': '00000101 new year\n'},
         check=checked(ics_events, lambda ev: None if all(
             len(e['stamp']) == 16 and e['stamp'].endswith('Z') for e in ev)
             and len(ev) == 1 else 'stamps: %r' % ev)),
]

# The options: long forms only; no abbreviation that worked changes.
CASES += [
    dict(name='icalendar_abbreviated', args=['%19950315', '--ic', '-c'],
         files=RC, check=ics_dates([A])),
    dict(name='json_abbreviated', args=['%19950315', '--j', '-c'],
         files=RC, check=json_dates([A])),
    dict(name='json_last_one_wins', args=['%19950315', '--icalendar', '--json', '-c'],
         files=RC, check=json_dates([A])),
    # --html is an output form too: the last of the three holds.
    dict(name='json_after_html_wins', args=['%19950315', '--html', '--json', '-c'],
         files=RC, check=json_dates([A])),
    dict(name='html_after_icalendar_wins',
         args=['%19950315', '--icalendar', '--html', '-c'], files=RC,
         check=lambda out, err, st, s: None if out.startswith(
             b'<!DOCTYPE html>\n') and b'BEGIN:VCALENDAR' not in out
         else repr(out[:80])),
    dict(name='i_stays_ambiguous_en', ed='en', args=['--i'], stdout='', stderr=None,
         status=126,
         check=lambda out, err, st, s: None if err.startswith(
             b"kron: option `--i' is ambiguous\n") else repr(err)),
    dict(name='include_h_stays_include_holidays', ed='en',
         args=['%19951224', '--include-h', '--json', '-ct'],
         check=one_entry(text='Christmas Day', source='holidays')),
    dict(name='icalendar_takes_no_argument_en', ed='en',
         args=['--icalendar=x'], stdout='', stderr=None, status=126,
         check=lambda out, err, st, s: None if err.startswith(
             b"kron: option `--icalendar=x' doesn't allow an argument\n")
         else repr(err)),
    # Nothing but the document: no sheet, no highlighting (the actual day
    # is in the list), no text list.
    dict(name='json_is_the_whole_output',
         args=['%19950315', '--json', '-c', '3', '1995'], files=RC,
         check=checked(json_doc, lambda d: equal('entries',
                                                 len(d['fixed_dates']), 4))),
    # -R writes the export option into the response file.
    dict(name='response_file_keeps_json',
         args=['%19950315', '-Rsaved', '--json', '-c'], files=RC,
         check=lambda out, err, st, scratch: None if b'--json\n' in open(
             scratch + '/work/saved', 'rb').read() else 'no --json in saved'),
]
