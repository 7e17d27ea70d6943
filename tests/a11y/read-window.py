#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Kormelauf's window over AT-SPI as a screen reader does: the tree of
roles, names and values before a run, then sets the pace to its fastest and
presses Start through AT-SPI itself, listens to the name and value changes
for a while, presses Stop and reads the tree again. Prints both trees and
the events heard; exits 1 when a readout, control or picture is missing its
role, name or value, or when the readouts do not follow the run.

Runs on the system's Python, which has pyatspi (python3-pyatspi)."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Borvendel"
COUNT = 20            # the count box's first number
RUN_SECONDS = 2.0     # how long the run goes on while events are counted
# Labels and the gauge tell of changes at most once per frame of the screen
# (60 Hz by default); allow a few frames for timer slack.
MAX_EVENTS_PER_SECOND = 62.5

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def find_window(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        time.sleep(0.2)
    return None


def node(acc, depth):
    entry = {"depth": depth, "role": acc.getRoleName(), "name": acc.name or "",
             "description": acc.description or "", "acc": acc}
    try:
        value = acc.queryValue()
        entry["value"] = (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        pass
    if entry["role"] in ("spin button", "text"):
        try:
            entry["text"] = acc.queryText().getText(0, -1)
        except NotImplementedError:
            pass
    return entry


def read_tree(window):
    nodes = []

    def walk(acc, depth):
        nodes.append(node(acc, depth))
        for child in acc:
            if child is not None:
                walk(child, depth + 1)

    walk(window, 0)
    return nodes


def show(entry):
    line = "  " * entry["depth"] + entry["role"]
    if entry["name"]:
        line += f' "{entry["name"]}"'
    if "value" in entry:
        current, low, high = entry["value"]
        line += f" value={current:g} ({low:g}..{high:g})"
    if "text" in entry:
        line += f' text="{entry["text"]}"'
    if entry["description"]:
        line += f' description="{entry["description"]}"'
    return line


def print_tree(heading, nodes):
    print(f"--- {heading} ---")
    for entry in nodes:
        # The description box's inner parts say nothing a reader needs.
        if entry["role"] in ("scroll bar",) or (entry["role"] == "filler" and not entry["name"]
                                                 and entry["depth"] > 5):
            continue
        print(show(entry))
    sys.stdout.flush()


def one(nodes, role, name=None, prefix=None):
    found = [e for e in nodes if e["role"] == role
             and (name is None or e["name"] == name)
             and (prefix is None or e["name"].startswith(prefix))]
    what = f'{role} "{name if name is not None else (prefix or "") + "..."}"'
    check(len(found) == 1, f"expected one {what}, found {len(found)}")
    return found[0] if found else None


def number_after(entry, pattern):
    match = re.fullmatch(pattern, entry["name"]) if entry else None
    check(match is not None, f'"{entry["name"] if entry else None}" is not /{pattern}/')
    return int(match.group(1)) if match else None


def check_controls(nodes):
    window = nodes[0]
    check(window["role"] == "frame", f'the window is a {window["role"]}, not a frame')
    box = one(nodes, "spin button", "Anzahl Flöhe (min. 2; max. 1000):")
    if box:
        check(box.get("value") == (COUNT, 2, 1000), f'count box value {box.get("value")}')
        check(box.get("text") == str(COUNT), f'count box text {box.get("text")}')
    one(nodes, "label", "Anzahl Flöhe (min. 2; max. 1000):")
    one(nodes, "label", "Tempo:")
    one(nodes, "text", "Beschreibung")
    tempo = one(nodes, "slider", "Tempo")
    if tempo:
        check(tempo.get("value", (0,))[1:] == (1, 50), f'slider range {tempo.get("value")}')
        check(tempo["description"] == "50 Millisekunden je Sprung",
              f'slider description "{tempo["description"]}"')
    gauge = one(nodes, "progress bar", "Anteil links")
    if gauge:
        check(gauge.get("value", (0,))[1:] == (0, 100), f'gauge range {gauge.get("value")}')
    for name in ("Hund links", "Hund rechts", "Floh"):
        one(nodes, "image", name)
    trace = one(nodes, "image", "Verlauf")
    if trace:
        check(trace["description"] == "Verlauf des Anteils links über die letzten 200 Sprünge",
              f'trace description "{trace["description"]}"')
    for name in ("Start", "Stop", "Refresh", "Exit", "kormelauf.de"):
        one(nodes, "push button", name)
    return tempo, gauge


def press(nodes, name):
    button = one(nodes, "push button", name)
    if not button:
        return
    action = button["acc"].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{name} offers no Press action: {names}")
    if "Press" in names:
        action.doAction(names.index("Press"))


def main():
    window = find_window(20)
    if window is None:
        print(f'FAIL: no window "{TITLE}" on the AT-SPI bus')
        return 1

    before = read_tree(window)
    print_tree("before the run", before)
    tempo, _ = check_controls(before)
    left = one(before, "label", "Flohzahl links: 0")
    one(before, "label", f"Flohzahl rechts: {COUNT}")
    one(before, "label", "Max. links = 0")

    # Listen to what a screen reader hears while the fleas jump.
    heard = {"names": [], "values": []}

    # Qt sends the object with a name change, not the name: ask it.
    def on_name(event):
        if event.source.getRoleName() == "label":
            heard["names"].append(event.source.name)

    def on_value(event):
        if event.source.getRoleName() == "progress bar":
            heard["values"].append(event.source.queryValue().currentValue)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")

    timing = {}

    def start_run():
        # The fastest pace, one jump a millisecond, set as a screen reader user would.
        if tempo:
            tempo["acc"].queryValue().currentValue = 50
        timing["start"] = time.monotonic()
        press(before, "Start")
        return False

    def stop_run():
        press(before, "Stop")
        timing["stop"] = time.monotonic()
        GLib.timeout_add(500, lambda: pyatspi.Registry.stop() or False)
        return False

    GLib.timeout_add(500, start_run)  # the listeners reach the program first
    GLib.timeout_add(500 + int(RUN_SECONDS * 1000), stop_run)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")

    after = read_tree(window)
    print_tree("after Start, jumps at 1 ms and Stop", after)
    check_controls_after = [e for e in after if e["role"] == "spin button"]
    check(len(check_controls_after) == 1, "the count box is gone")

    jumps = number_after(one(after, "label", prefix="Anzahl Sprünge"), r"Anzahl Sprünge: (\d+)")
    on_left = number_after(one(after, "label", prefix="Flohzahl links"), r"Flohzahl links = (\d+)")
    on_right = number_after(one(after, "label", prefix="Flohzahl rechts"),
                            r"Flohzahl rechts = (\d+)")
    gauge = one(after, "progress bar", "Anteil links")
    slider = one(after, "slider", "Tempo")
    check(slider is not None and slider.get("value", (0,))[0] == 50, "the pace slider is not at 50")
    check(jumps is not None and jumps > 0, "no jumps counted")
    if on_left is not None and on_right is not None:
        check(on_left + on_right == COUNT, f"{on_left} + {on_right} fleas, not {COUNT}")
        if gauge and "value" in gauge:
            check(gauge["value"][0] == on_left * 100 // COUNT,
                  f'gauge {gauge["value"][0]} for {on_left} of {COUNT} on the left')

    seconds = timing.get("stop", 0) - timing.get("start", 0)
    jump_names = [n for n in heard["names"] if n.startswith("Anzahl Sprünge")]
    print(f"--- heard in {seconds:.2f} s of running: {len(jump_names)} new jump counts "
          f"(last: {jump_names[-1] if jump_names else '-'}), "
          f"{len(heard['values'])} gauge values; {jumps} jumps ---")
    check(len(jump_names) > 0, "no name change of the jump count heard")
    check(len(heard["values"]) > 0, "no value change of the gauge heard")
    most = seconds * MAX_EVENTS_PER_SECOND + 3
    check(len(jump_names) <= most,
          f"{len(jump_names)} jump-count changes in {seconds:.2f} s: faster than the screen")
    check(len(heard["values"]) <= most,
          f"{len(heard['values'])} gauge changes in {seconds:.2f} s: faster than the screen")

    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
