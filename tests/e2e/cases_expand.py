"""%-sequences of a resource line's text end to end: entries of 15 March
1995 listed in the month period of 10 March 1995 (-cm), so every distance
is 5 days; %t only for its shape, the clock being the real one (output goes to a
pipe, so the time is framed by the marking characters 0x11/0x10)."""

import re

RC = (
    '00000315 in %d days, %w weeks, %m months, %y years\n'
    '00000315 %n+10 and %n-15\n'
    '00000315 Ann %b1960 birthday\n'
    '00000315 Bob %b19600401 birthday\n'
    '00000315 Cid %b2000 birthday\n'
    '00000315 Course %s19950320 ends %e19950331\n'
    '00000315 Course %s19950301 %e19950331 x\n'
    '00000315 100\\% sure, %x stays, %y2000 to go\n'
)


def list_lines(title, prefix, *texts):
    return '\n%s:\n\n' % title + ''.join(prefix + t + '\n' for t in texts)


def time_shape(out, err, status, scratch):
    if re.search(rb": at \x11?\d\d:\d\d\x10? and \x11?\d\d:\d\d[ap]m\x10?\n", out) is None:
        return 'no time in %r' % out
    return None


CASES = [
    dict(
        name='sequences_en',
        ed='en',
        args=['%19950310', '-cm'],
        files={'kronrc': RC},
        stdout=list_lines(
            'Fixed date list', "Wed, Mar  15'th 1995: ",
            "100% sure, %x stays, 5 to go",
            "Ann 35'th birthday",
            "Bob 34'th birthday",
            "Cid birthday",
            "Course x",
            "Mar-25-1995 and Feb-28-1995",
            "in 5 days, 1 weeks, 0 months, 0 years"),
    ),
    dict(
        name='sequences_de',
        ed='de',
        args=['%19950310', '-cm'],
        files={'kronrc': RC},
        stdout=list_lines(
            'Terminliste', "Mi,  15 M\x84r 1995: ",
            "100% sure, %x stays, 5 to go",
            "25-M\x84r-1995 and 28-Feb-1995",
            "Ann 35 birthday",
            "Bob 34 birthday",
            "Cid birthday",
            "Course x",
            "in 5 days, 1 weeks, 0 months, 0 years"),
    ),
    dict(
        name='time_of_day',
        args=['%19950310', '-cm'],
        files={'kronrc': '00000315 at %t and %t1\n'},
        stdout=None,
        check=time_shape,
    ),
    dict(
        name='start_and_end_limit_a_yearly_line',
        ed='en',
        args=['%19970101', '-cy'],
        files={'kronrc': '00000606 shown %s1996 from 1996\n'
                         '00000606 shown %e1996 until 1996\n'
                         '00000707 age %b1990 in %y2000 years\n'},
        stdout=list_lines('Fixed date list', '',
                          "Fri, Jun   6'th 1997: shown from 1996",
                          "Mon, Jul   7'th 1997: age 7'th in 3 years"),
    ),
    dict(
        name='malformed_argument_is_fatal_en',
        ed='en',
        args=['%19950310', '-cm'],
        files={'kronrc': '00000315 Ann %b1960x birthday\n'},
        stdout='',
        stderr="\nkron: Abort, invalid month field(00) in resource file `kronrc'\nLine 1: 00000315 Ann %b1960x birthday\n",
        status=122,
    ),
    dict(
        name='malformed_argument_is_fatal_de',
        ed='de',
        args=['%19950310', '-cm'],
        files={'kronrc': '00000315 Ann %b1960@e+ birthday\n'},
        stdout='',
        stderr="\nkron: Abbruch, fehlendes Leerzeichen nach Datumteil in Resourcen-Datei `kronrc'\nZeile 1: 00000315 Ann %b1960@e+ birthday\n",
        status=116,
    ),
]
