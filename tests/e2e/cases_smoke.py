"""The program starts and ends in both editions."""

CASES = [
    dict(name="runs", args=["%20261222", "-u"], stdout=None),
    dict(name="runs_on_the_clock", args=[], stdout=None),
]
