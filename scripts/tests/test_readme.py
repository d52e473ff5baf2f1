#!/usr/bin/env python3
"""The README as a newcomer follows it: two commands set the program up (one
builds and starts it, one builds and runs every test), each a script that is
there; it says how long the first build takes and on how many cores (with
nothing else to do), and that the start holds the terminal; and it names the
word-processor commands as the program captions them, saying what they do here."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def commands(text):
    """The lines of the README's code blocks: indented by four blanks after a
    blank line (a list's continuation lines are indented by two), or fenced."""
    out, fenced, previous = [], False, ""
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
        elif fenced:
            out.append(line.strip())
        elif line.startswith("    ") and line.strip() and (not previous.strip() or
                                                          previous.startswith("    ")):
            out.append(line.strip())
        previous = line
    return out


class Readme(unittest.TestCase):
    def setUp(self):
        self.text = read("README.md")

    def test_two_commands_set_the_program_up(self):
        self.assertEqual(commands(self.text), ["scripts/run.sh", "scripts/test.sh"])
        for script in ("scripts/run.sh", "scripts/test.sh"):
            self.assertTrue(os.access(os.path.join(ROOT, script), os.X_OK), script)

    def test_it_says_how_long_the_builds_take_and_that_the_start_holds_the_terminal(self):
        self.assertRegex(self.text, r"about \d+ minutes[^.]* \d+ cores")
        # Times that hold only for cores with nothing else to do say so.
        for times in re.findall(r"[^.]*\d+ cores[^.]*about \d+ minutes[^.]*|"
                                r"[^.]*about \d+ minutes[^.]*\d+ cores[^.]*", self.text):
            with self.subTest(times=" ".join(times.split())):
                self.assertRegex(times, r"\d+ cores that do nothing else")
        self.assertRegex(self.text, r"`scripts/run\.sh`[^.]*terminal")

    def test_the_word_processor_commands_are_named_as_the_program_captions_them(self):
        for source, caption in (("shell/main_window.cpp", "Microsoft Wordへ出力"),
                                ("renderer/preview_dlg.cpp", "WORD変換")):
            with self.subTest(caption=caption):
                self.assertIn('"%s"' % caption, read(source))
                self.assertIn("「%s」" % caption, self.text)
        self.assertNotIn("No word-processor automation", self.text)


if __name__ == "__main__":
    unittest.main()
