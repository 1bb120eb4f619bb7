#!/usr/bin/env python3
"""Crawls every route of the page audit's plan: a crawler process per route, several at once, each over a fresh copy
of the seed; writes the report (report.md, report.tsv: route, control, what happened) and the contact sheet of the
pictures taken after each click into the output folder.

    tools/crawler/crawl.py [--build build-test] [--out /tmp/crawler-report] [--jobs 6] [--routes A,B] [--limit 60]
                           [--language de] [--size 560x900]

Findings: crash (the process died at that click; the route goes on in a new process after it), warning (a QML
warning followed the click), stand-in (a stand-in, the failure page or a not-built text showed), unclosable-popup (a
popup opened that neither Escape nor a control of its own closes), no-effect (nothing changed on screen, not even for a
moment, nothing reached the clipboard, no link was handed to the desktop and nothing was logged; a handle that is
dragged is not clicked), stays-busy (a busy indicator still turned 8 s later), outside-host (a host outside this machine was
asked for), not-opened (the route's page did not open), hang (the App did not answer for 10 minutes; the route goes on
after it in a new process), window-dialog (the click opened a dialog window of its own, a file picker say, which
the crawler closes; no finding of its own either), english-text (in German or French, a text that is the English one
of its key or an English literal of a view); not-clicked tells of a control that the crawler could not
click (covered, or it kept moving), which is no finding of its own. A popup that Escape leaves open (one closed only by
a control of its own) ends the crawler's run: the route goes on from the next click in a new process, over the page
as it opens.
"""
import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import time

CLICK = re.compile(r"^CRAWL-CLICK (\d+) (.*)$")
RESULT = re.compile(r"^CRAWL-RESULT (\d+) ?(.*)$")
RESTART = re.compile(r"^CRAWL-RESTART (\d+)$")
# The App's log records: "LEVEL: logger: message".
LOG = re.compile(r"^(FINEST|FINER|FINE|CONFIG|INFO|WARNING|SEVERE|SHOUT): ")


def crawl_route(binary, seed, route, out, limit, language, size):
    """Runs the crawler for one route, again after each crash from the click after it; answers the findings and the
    number of controls clicked."""
    findings, clicked, start, runs, restarts = [], 0, 0, 0, 0
    env = dict(os.environ, MOVARA_AUDIT_SEED=seed, QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software")
    while runs - restarts < 6:
        runs += 1
        command = [binary, "--route", route, "--out", os.path.join(out, route), "--from", str(start), "--limit", str(limit),
                   "--language", language] + (["--size", size] if size else [])
        try:
            done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
            lines, code = done.stdout.decode("utf-8", "replace").splitlines(), done.returncode
        except subprocess.TimeoutExpired as timeout:
            lines, code = (timeout.stdout or b"").decode("utf-8", "replace").splitlines(), "timeout"
        os.makedirs(os.path.join(out, route), exist_ok=True)
        with open(os.path.join(out, route, f"crawl-{runs}.log"), "w") as log:
            log.write("\n".join(lines) + "\n")
        current, control, logged, ended, restart = None, None, False, False, None
        for line in lines:
            if m := RESTART.match(line):
                restart = int(m.group(1))
            elif line.startswith("CRAWL-FAILED"):
                findings.append((route, "-", "not-opened", line[len("CRAWL-FAILED "):]))
                ended = True
            elif line.startswith("CRAWL-END"):
                ended = True
            elif m := CLICK.match(line):
                current, control, logged = int(m.group(1)), m.group(2), False
            elif m := RESULT.match(line):
                clicked += 1
                fields = collections.defaultdict(list)
                for word in m.group(2).split():
                    key, _, value = word.partition("=")
                    fields[key].append(value.replace("_", " "))
                if "unreachable" in fields:
                    findings.append((route, control, "not-clicked", "the control could not be clicked: covered, or it kept moving"))
                for warning in fields["warning"]:
                    findings.append((route, control, "warning", warning))
                for kind in ("stand-in", "failure-page", "not-built"):
                    for detail in fields[kind]:
                        findings.append((route, control, "stand-in", f"{kind}: {detail}"))
                if "unclosable" in fields["popup"]:
                    findings.append((route, control, "unclosable-popup", "neither Escape nor a control of its own closes it"))
                if fields["busy"] == ["1"]:
                    findings.append((route, control, "stays-busy", "still busy 8 s after the click"))
                for check in ("english-text", "english-literal"):
                    for text in fields[check]:
                        findings.append((route, control, "english-text", f"{check}: {text}"))
                for host in fields["host"]:
                    findings.append((route, control, "outside-host", host))
                for dialog in fields["dialog"]:
                    findings.append((route, control, "window-dialog", f"opened a {dialog} window of its own (closed by the crawler)"))
                if fields["changed"] == ["0"] and not fields["popup"] and not fields["dialog"] and not logged and "unreachable" not in fields:
                    findings.append((route, control, "no-effect", "nothing changed on screen and nothing was logged"))
                current = None
            elif current is not None and LOG.match(line):
                logged = True
        if restart is not None and code == 0:
            start, restarts = restart, restarts + 1
            continue
        if ended and code == 0:
            break
        if current is None:
            if not ended:
                findings.append((route, "-", "crash", f"the crawler ended ({code}) outside a click"))
            break
        if code == "timeout":
            findings.append((route, control, "hang", "the App did not answer for 10 minutes after the click"))
        else:
            findings.append((route, control, "crash", f"the App ended ({code}) after the click"))
        start = current + 1
    return findings, clicked


def read_plan(plan_path):
    """The owner title of each route of the audit's plan, of each outside host ("host[@route]"), and the kit's."""
    owners, routes, hosts = {}, {}, {}
    with open(plan_path) as plan:
        for line in plan:
            words = line.split()
            if len(words) >= 3 and words[0] == "owner":
                owners[words[1]] = line.split(None, 2)[2].strip()
            elif len(words) >= 5 and words[0] == "route":
                routes[words[1]] = words[3]
            elif len(words) == 3 and words[0] == "host":
                hosts[words[1]] = words[2]
    title = lambda key: owners.get(key, key)
    return ({route: title(key) for route, key in routes.items()}, {host: title(key) for host, key in hosts.items()},
            title("kit"), title("catalogue"))


def owner_of(finding, plan):
    """Popups that cannot be closed and what the shared kit or the router warn are the kit's and the shell's; a host
    outside the machine (and the engine's warning that it found none) is the plan's owner of that host; the rest
    belongs to the route's page."""
    route_owners, host_owners, kit, catalogue = plan
    route, _, kind, detail = finding
    host = detail if kind == "outside-host" else None
    if kind == "warning" and (m := re.search(r"Host (\S+) not found", detail)):
        host = m.group(1)
    if host:
        return host_owners.get(f"{host}@{route}", host_owners.get(host, catalogue))
    if kind == "unclosable-popup" or (kind == "warning" and re.search(r"Movara/(Shared|Router|Texts)/|MyApp\.qml", detail)):
        return kit
    return route_owners.get(route, "?")


def write_by_owner(out, findings, plan):
    by_owner = collections.defaultdict(list)
    for finding in findings:
        by_owner[owner_of(finding, plan)].append(finding)
    with open(os.path.join(out, "report-by-owner.md"), "w") as md:
        for owner in sorted(by_owner, key=lambda title: (title != plan[2], title)):
            md.write(f"## {owner}\n\n")
            counts = collections.Counter(kind for _, _, kind, _ in by_owner[owner])
            md.write(", ".join(f"{kind}: {count}" for kind, count in sorted(counts.items())) + "\n\n")
            for finding in by_owner[owner]:
                md.write("- " + " — ".join(finding) + "\n")
            md.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--build", default=os.path.join(root, "build-test"))
    parser.add_argument("--out", default="/tmp/crawler-report")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--routes", default="")
    parser.add_argument("--limit", type=int, default=60)
    parser.add_argument("--language", default="en", help="the App's language (en, de, fr): in de and fr English texts are findings")
    parser.add_argument("--size", default="", help="the window's size, as 560x900 (pictures are then kept at that size)")
    parser.add_argument("--regroup", action="store_true", help="only write report-by-owner.md anew from report.tsv")
    args = parser.parse_args()
    if args.regroup:
        with open(os.path.join(args.out, "report.tsv")) as tsv:
            findings = [tuple(line.rstrip("\n").split("\t")) for line in list(tsv)[1:]]
        write_by_owner(args.out, findings, read_plan(os.path.join(root, "tests", "audit", "route-plan.txt")))
        return 0
    binary = os.path.join(args.build, "bin", "crawler")
    seed = os.path.join(args.out, "seed")
    os.makedirs(args.out, exist_ok=True)
    subprocess.run([os.path.join(args.build, "bin", "seed"), seed, "--replace"], check=True)
    routes = args.routes.split(",") if args.routes else subprocess.run(
        [binary, "--list"], check=True, stdout=subprocess.PIPE, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.decode().split()
    began = time.time()
    findings, clicked = [], 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for found, count in pool.map(lambda route: crawl_route(binary, seed, route, args.out, args.limit, args.language, args.size), routes):
            findings += found
            clicked += count
    with open(os.path.join(args.out, "report.tsv"), "w") as tsv:
        tsv.write("route\tcontrol\tkind\twhat happened\n")
        for finding in findings:
            tsv.write("\t".join(finding) + "\n")
    kinds = collections.Counter(kind for _, _, kind, _ in findings)
    with open(os.path.join(args.out, "report.md"), "w") as md:
        md.write(f"# Crawl of {len(routes)} routes\n\n{clicked} controls clicked in {time.time() - began:.0f} s.\n\n")
        for kind, count in sorted(kinds.items()):
            md.write(f"- {kind}: {count}\n")
        md.write("\n| route | control | kind | what happened |\n|---|---|---|---|\n")
        for finding in findings:
            md.write("| " + " | ".join(part.replace("|", "/") for part in finding) + " |\n")
    write_by_owner(args.out, findings, read_plan(os.path.join(root, "tests", "audit", "route-plan.txt")))
    subprocess.run([binary, "--sheet", args.out], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    print(f"{len(routes)} routes, {clicked} controls clicked, findings: {dict(kinds)}; report in {args.out}")


if __name__ == "__main__":
    sys.exit(main())
