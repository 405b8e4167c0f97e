"""What the drivers of the agreement tests share: their common options, the
work folder, the generator run for each seed, and headless Chromium driven by
a node script through playwright-core.

The node script reads its jobs from one JSON file and writes its results to
another; it runs in a session of its own and is stopped by its own id.
"""

import argparse
import contextlib
import json
import os
import shutil
import signal
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHROMIUM_TIMEOUT = 400


def argument_parser(description, generator_help):
    """The options every driver takes; a driver adds its own to the parser."""
    p = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--generator", required=True, help=generator_help)
    p.add_argument("--seeds", type=int, nargs="+", default=list(range(1, 9)))
    p.add_argument("--width", type=int, default=160)
    p.add_argument("--height", type=int, default=120)
    p.add_argument("--keep", action="store_true", help="keep the work folder")
    return p


@contextlib.contextmanager
def work_folder(prefix, keep):
    """A new temporary folder, removed at the end unless it is to be kept."""
    work = tempfile.mkdtemp(prefix=prefix)
    try:
        yield work
    finally:
        if keep:
            print(f"work folder kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


def run_generator(generator, seed, width, height, work):
    """Has the generator write the files of one seed into a new folder of the
    work folder, and gives that folder."""
    folder = os.path.join(work, f"s{seed}")
    os.mkdir(folder)
    run = subprocess.run([generator, str(seed), folder, str(width), str(height)], capture_output=True,
                         text=True, timeout=120)
    if run.returncode != 0:
        raise RuntimeError(f"the generator failed for seed {seed}:\n{run.stderr}")
    return folder


def generate_pages(generator, work):
    """Has a generator that takes only the work folder write its pages there,
    and gives what it expects of them (its expected.json)."""
    run = subprocess.run([generator, work], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise RuntimeError("the generator failed:\n" + run.stderr)
    with open(os.path.join(work, "expected.json"), encoding="utf-8") as f:
        return json.load(f)


def find_chromium():
    """$QUORVEL_CHROMIUM, else chromium (or chromium-browser) on PATH."""
    configured = os.environ.get("QUORVEL_CHROMIUM")
    if configured:
        return configured
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    return None


def playwright_installed():
    return os.path.isfile(os.path.join(HERE, "node_modules", "playwright-core", "package.json"))


PLAYWRIGHT_MISSING = "playwright-core in tests/peers/node_modules"
INSTALL_HINT = " (scripts/install-deps.sh installs them)"


def find_browser_tools():
    """Chromium and node for the drivers that run a browser, with
    playwright-core beside this module; a RuntimeError names what is missing."""
    chromium = find_chromium()
    node = shutil.which("node")
    missing = [name for name, where in (("chromium", chromium), ("node", node)) if not where]
    if not playwright_installed():
        missing.append(PLAYWRIGHT_MISSING)
    if missing:
        raise RuntimeError("missing: " + ", ".join(missing) + INSTALL_HINT)
    return chromium, node


class ChromiumDriver:
    """One run of a node script beside this module that drives `chromium`
    through the `jobs`; started at once, its results are waited for apart, so
    that other work can go on meanwhile."""

    def __init__(self, node, script, chromium, jobs, jobs_file, results_file, settings=None):
        self.results_file = results_file
        # `settings` go beside the jobs, for what every job of the run shares.
        with open(jobs_file, "w", encoding="utf-8") as f:
            json.dump(dict(settings or {}, chromium=chromium, jobs=jobs), f)
        env = dict(os.environ, PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD="1")
        self.process = subprocess.Popen([node, os.path.join(HERE, script), jobs_file, results_file],
                                        cwd=HERE, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, start_new_session=True)

    def results(self):
        """Waits for the script to end and gives what it wrote."""
        process = self.process
        try:
            output, _ = process.communicate(timeout=CHROMIUM_TIMEOUT)
        except subprocess.TimeoutExpired:
            # Playwright closes its browser on SIGTERM; SIGKILL only if it hangs.
            os.kill(process.pid, signal.SIGTERM)
            try:
                output, _ = process.communicate(timeout=20)
            except subprocess.TimeoutExpired:
                os.kill(process.pid, signal.SIGKILL)
                output, _ = process.communicate()
            raise RuntimeError("chromium did not finish in time:\n" + output)
        if process.returncode != 0:
            raise RuntimeError("the chromium driver failed:\n" + output)
        with open(self.results_file, encoding="utf-8") as f:
            return json.load(f)
