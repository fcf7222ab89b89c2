"""Bash completion as bash itself calls it: an interactive bash in tmux with
bash-completion and kron installed in ~/.local, text typed, Tab pressed and
the screen read. bash splits `--type=s', `@kr' and `kr:' at its word break
characters; the completion must see and answer the whole word. A listing
takes two Tabs, or three where the first one has only inserted the common
part of the words (readline lists on the Tab after that). A `#' typed
after the Tabs shows whether the word was ended with a blank. Some cases then
run the completed line, so that the edition under test takes what was
completed.
"""

import os
import time

from tmux_util import Shell, tmux_case

COMPLETION = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "..", "..", "share", "kron.bash")

# Files and directories in the working directory of every case.
FILES = {"kronrc.test": "20261222 Hello from the test file\n",
         "my notes.rc": "", "notes:a.rc": "", "%20261222.txt": ""}
DIRS = ["subdir"]


def completes(name, typed, line, listing=(), tabs=1, then=None, shows=()):
    """Types `typed`, presses Tab `tabs` times and `#`: the prompt row must
    then be `line`, and the rows above it (a listing) must hold the words
    of `listing`, or be none when it is empty. With `then`, the rest of the
    command is typed in place of the `#` and run; the screen must then show
    each text of `shows`."""
    def body(scratch):
        work = os.path.join(scratch, "work")
        for path, content in FILES.items():
            with open(os.path.join(work, path), "w") as f:
                f.write(content)
        for path in DIRS:
            os.makedirs(os.path.join(work, path))
        with Shell(scratch, COMPLETION) as sh:
            sh.send("-l", typed)
            for _ in range(tabs):
                sh.send("Tab")
                time.sleep(0.2)
            sh.send("-l", "#")
            screen = sh.settle()
            assert screen[-1] == line, "prompt row %r, expected %r; screen:\n%s" % (
                screen[-1], line, "\n".join(screen))
            above = " ".join(screen[1:-1]).split()
            if listing:
                for word in listing:
                    assert word in above, "listing lacks %r:\n%s" % (
                        word, "\n".join(screen))
            else:
                assert not above, "unexpected listing:\n%s" % "\n".join(screen)
            if then is None:
                return None
            sh.send("BSpace")
            sh.send("-l", then + "; echo status=$?")
            sh.send("Enter")
            msg = sh.wait(lambda s: any(r.startswith("status=")
                                        for r in s.screen()), "the status")
            if msg:
                return msg
            text = "\n".join(sh.settle())
            for piece in shows:
                assert piece in text, "screen lacks %r:\n%s" % (piece, text)
        return None
    return tmux_case("completion " + name, body)


CASES = [
    completes("long option prefix", "kron --hol", "$ kron --holiday-#",
              ["--holiday-dates=", "--holiday-list", "--holiday-list="], tabs=3),
    completes("long option taking an argument", "kron --ty", "$ kron --type=#"),
    completes("argument word", "kron --type=sp", "$ kron --type=special #",
              then=" %20261222 -u", shows=["status=0"]),
    completes("argument words listed", "kron --debug=a", "$ kron --debug=a#",
              ["abort", "all"], tabs=2),
    completes("argument word of an abbreviated option", "kron --deb=ab",
              "$ kron --deb=abort #"),
    completes("resource file after =", "kron --resource-file=kr",
              "$ kron --resource-file=kronrc.test #",
              then=" %20261222 -c", shows=["Hello from the test file",
                                            "status=0"]),
    completes("response file after @", "kron @kr", "$ kron @kronrc.test #"),
    completes("file name after -f", "kron -f kr", "$ kron -f kronrc.test #"),
    completes("file name joined to -f", "kron -fkr", "$ kron -fkronrc.test #"),
    completes("directory stays open", "kron -f sub", "$ kron -f subdir/#"),
    completes("file name with a blank", "kron @my", "$ kron @my\\ notes.rc #"),
    completes("file name after a colon", "kron -fnotes:", "$ kron -fnotes:a.rc #"),
    completes("date left alone", "kron %2026", "$ kron %2026#", tabs=2),
    completes("short options", "kron -j", "$ kron -j#",
              ["-j", "-jb", "-jc", "-jcb", "-jn", "-jnb"], tabs=2),
]
