#!/usr/bin/env python3
"""scripts/setup.sh while another installation holds the package manager's
lock: it says that it waits, waits, and installs once the lock is free; a lock
that stays held ends in a plain word of what to do, and any other failure
ends at once. apt-get, dpkg-query, sudo and sleep are stand-ins here: nothing
is installed, no time passes, and the half hour it waits at most is cut
to two minutes."""
import os
import subprocess
import tempfile
import textwrap
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SETUP = os.path.join(ROOT, "scripts", "setup.sh")

LOCKED = ("E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 "
          "(unattended-upgr)")


def write_tool(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/usr/bin/env bash\n" + textwrap.dedent(body))
    os.chmod(path, 0o755)


class SetupWaitsForThePackageLock(unittest.TestCase):
    def run_setup(self, locked_calls, other_error=""):
        """Runs setup.sh with no package installed; apt-get answers "Could
        not get lock" for its first `locked_calls` calls (-1: always), or
        fails with `other_error`. Returns the run and the apt-get calls."""
        with tempfile.TemporaryDirectory() as tmp:
            tools = os.path.join(tmp, "bin")
            os.mkdir(tools)
            calls = os.path.join(tmp, "calls")
            write_tool(tools, "dpkg-query", "exit 1\n")
            write_tool(tools, "sudo", 'exec "$@"\n')
            write_tool(tools, "sleep", 'echo "$1" >> "%s.slept"\n' % calls)
            write_tool(tools, "apt-get", """\
                n=0
                if [ -f "{calls}" ]; then while read -r _; do n=$((n + 1)); done < "{calls}"; fi
                echo "$*" >> "{calls}"
                if [ -n "{other}" ]; then echo "{other}" >&2; exit 100; fi
                if [ {locked} -lt 0 ] || [ "$n" -lt {locked} ]; then
                  echo "{lock}" >&2
                  exit 100
                fi
                """.format(calls=calls, other=other_error, locked=locked_calls, lock=LOCKED))
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"],
                       NORVA_APT_LOCK_WAIT="120")
            run = subprocess.run(["bash", SETUP], env=env, capture_output=True, text=True,
                                 timeout=120)
            with open(calls, encoding="utf-8") as f:
                apt = [line.split()[0] for line in f.read().splitlines()]
            slept = []
            if os.path.exists(calls + ".slept"):
                with open(calls + ".slept", encoding="utf-8") as f:
                    slept = [int(s) for s in f.read().split()]
        return run, apt, slept

    def test_it_waits_for_the_lock_says_so_once_and_installs(self):
        run, apt, slept = self.run_setup(locked_calls=3)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(apt, ["update"] * 4 + ["install"])
        self.assertEqual(run.stderr.count("waiting for it to finish"), 1, run.stderr)
        self.assertEqual(slept, [5, 5, 5])

    def test_a_lock_held_all_the_while_ends_with_what_to_do(self):
        run, apt, slept = self.run_setup(locked_calls=-1)  # held beyond the 2 minutes given
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(sum(slept), 120)
        self.assertEqual(apt, ["update"] * (120 // 5 + 1))
        self.assertIn("still busy with another installation after 2 minutes", run.stderr)
        self.assertIn("then start scripts/run.sh (or scripts/test.sh) again", run.stderr)
        self.assertIn("It is held by process 4242", run.stderr)  # apt's own word, who holds it

    def test_another_failure_ends_at_once_with_apts_word(self):
        run, apt, slept = self.run_setup(locked_calls=0,
                                         other_error="E: Unable to locate package cmake")
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(apt, ["update"])
        self.assertEqual(slept, [])
        self.assertIn("E: Unable to locate package cmake", run.stderr)
        self.assertNotIn("waiting", run.stderr)


if __name__ == "__main__":
    unittest.main()
