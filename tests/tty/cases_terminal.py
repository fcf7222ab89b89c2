"""Highlighting on a real terminal (tmux): the bytes kron sends for the
actual day (20) and the holiday (25) of the sheet of December 1995, compared
with what the termcap interface gives for the terminal type; ANSI and marking
characters as fallbacks; -H sequences; the termcap messages under --debug.
"""

from tmux_util import Pane, edition, strip_padding, termcap, tmux_case

DAY = "%19951220"
UNKNOWN = "kron-unknown-terminal"
ANSI = {"mr": b"\x1b[1m", "me": b"\x1b[0m", "md": b"\x1b[36m"}


def tc(term):
    """termcap(term) as tputs sends it, looked up when the case runs."""
    def caps():
        return {k: strip_padding(v) for k, v in termcap(term).items()}
    return caps


def framed(caps, start, day):
    def piece():
        c = caps() if callable(caps) else caps
        return c[start] + day + c["me"]
    return piece


def on_terminal(args, env, pieces=(), absent=(), screen=(), counts=None,
                padded=False):
    """Runs kron with the sheet of DAY in an 80x24 pane; the raw output
    must hold `pieces` and none of `absent`, the screen the texts of
    `screen`; `counts` maps a piece to the times it must occur. With
    `padded`, the NUL padding that tputs sends for delays is left out of
    the comparison (it must be there)."""
    def body(scratch):
        with Pane(scratch, [DAY] + list(args), 80, 24, env) as p:
            msg = p.wait_exit()
            if msg:
                return msg
            if p.status() != 0:
                return "status %r" % p.status()
            raw = p.raw()
            if padded:
                if b"\x00" not in raw:
                    return "no padding sent:\n%r" % raw
                raw = raw.replace(b"\x00", b"")
            for piece in pieces:
                piece = piece() if callable(piece) else piece
                if piece not in raw:
                    return "raw output lacks %r:\n%r" % (piece, raw)
            for piece in absent:
                if piece in raw:
                    return "raw output holds %r:\n%r" % (piece, raw)
            text = "\n".join(p.screen())
            for piece in screen:
                if piece not in text:
                    return "screen lacks %r:\n%s" % (piece, text)
            for piece, n in (counts or {}).items():
                piece = piece() if callable(piece) else piece
                if raw.count(piece) != n:
                    return "%r occurs %d times, not %d" % (
                        piece, raw.count(piece), n)
        return None
    return body


def message_unknown():
    if edition() == "de":
        return b"\nUnbekannter Terminaltyp in $TERM eingetragen.\n\n"
    return b"\nUnknown terminal type defined in $TERM.\n\n"


CASES = [
    tmux_case("xterm_sequences_from_termcap",
              on_terminal([], {"TERM": "xterm"},
                          [framed(tc("xterm"), "mr", b"20"),
                           framed(tc("xterm"), "md", b"25")],
                          absent=[b"\x11", b"\xae"])),
    # tputs turns vt100's $<2> delays into padding.
    tmux_case("vt100_sequences_sent_through_tputs",
              on_terminal([], {"TERM": "vt100"},
                          [framed(tc("vt100"), "mr", b"20"),
                           framed(tc("vt100"), "md", b"25")],
                          absent=[b"$<"], padded=True)),
    tmux_case("term_unset_is_ansi_entry",
              on_terminal([], {}, [framed(tc("ansi"), "mr", b"20")])),
    tmux_case("termcap_wins_over_kronansi",
              on_terminal([], {"TERM": "xterm", "KRONANSI": "1"},
                          [framed(tc("xterm"), "md", b"25")],
                          absent=[b"\x1b[36m"])),
    tmux_case("unknown_terminal_marking_characters",
              on_terminal([], {"TERM": UNKNOWN},
                          [b"\x1120\x10", b"\xae25\xaf"], absent=[b"\x1b"])),
    tmux_case("unknown_terminal_kronansi",
              on_terminal([], {"TERM": UNKNOWN, "KRONANSI": ""},
                          [framed(ANSI, "mr", b"20"),
                           framed(ANSI, "md", b"25")])),
    tmux_case("sequences_of_the_argument",
              on_terminal(["-H", r"\e[4m:\e[24m:\x1b[1m:\033[22m"],
                          {"TERM": "xterm"},
                          [b"\x1b[4m20\x1b[24m", b"\x1b[1m25\x1b[22m"])),
    tmux_case("invalid_escape_leaves_pair_two_to_termcap",
              on_terminal(["-H", r"\e[4m:\e[24m:\33[1m:\e[22m"],
                          {"TERM": "xterm"},
                          [b"\x1b[4m20\x1b[24m",
                           framed(tc("xterm"), "md", b"25")],
                          absent=[b"\x1b[22m"])),
    tmux_case("single_character_pairs_mark_on_the_terminal",
              on_terminal(["-H", "<:>:[:]"], {"TERM": "xterm"},
                          absent=[b"\x1b"], screen=["<20>", "[25]"])),
    tmux_case("one_single_character_pair_does_not_fit_the_terminal",
              on_terminal(["-H", r"\x02:\xAE"], {"TERM": "xterm"},
                          [framed(tc("xterm"), "mr", b"20")],
                          absent=[b"\x02"])),
    tmux_case("unknown_terminal_message_once_under_debug",
              on_terminal(["--debug", "-p"], {"TERM": UNKNOWN},
                          [b"\x1120\x10"],
                          counts={message_unknown: 1})),
    # A marked day ending a week line of November (Election Day, weeks from
    # Wednesday) took a column more; December's week field keeps its column.
    tmux_case("week_field_keeps_its_column_behind_a_marked_day",
              on_terminal(["--week-numbers", "-b6", "-s3", "1995"],
                          {"TERM": "xterm"}, [framed(tc("xterm"), "md", b" 7")],
                          screen=["44   1  2  3  4  5  6  7     48         1  2",
                                  "45   8  9 10 11 12 13 14     49   6  7  8"]),
              ed="en"),
    tmux_case("unknown_terminal_silent_without_debug",
              on_terminal(["-p"], {"TERM": UNKNOWN}, [b"\x1120\x10"],
                          absent=[b"$TERM"])),
]
