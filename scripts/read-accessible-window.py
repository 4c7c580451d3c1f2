"""Reads the running Quorvel window over AT-SPI as a screen reader does.

Lists every digit cell with its accessible name, role, value and states, flips bit 0 through
the cell's own action and reads the decimal box before and after. Run by
check-accessibility.sh, which starts the program on a bus of its own.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, seconds=40):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.5)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def is_cell(node):
    return (node.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON)
            and node.name.startswith(("Bit ", "Hexadecimal digit ", "Octal digit ")))


def value_of(node):
    try:
        value = node.queryValue().currentValue
        return str(int(value))
    except NotImplementedError:
        return ""


def states_of(node):
    states = node.getState()
    names = []
    for state, word in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_ENABLED, "enabled"),
                        (pyatspi.STATE_FOCUSABLE, "focusable")):
        if states.contains(state):
            names.append(word)
    return " ".join(names)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def pump_events(seconds):
    """Lets the bus deliver the notices that arrived, for a while."""
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def main():
    app = find_application("quorvel")
    if app is None:
        print("Quorvel did not show up on the AT-SPI bus.")
        return 1
    nodes = list(walk(app))
    cells = [node for node in nodes if is_cell(node)]
    print(f"{len(cells)} digit cells")
    for cell in cells:
        print(f"  {cell.name:<22} {cell.getRoleName():<12} value {value_of(cell):<3} "
              f"{states_of(cell)}  ({cell.description})")

    decimal = next(node for node in nodes if node.name == "Decimal value")
    print(f"Decimal value before: {text_of(decimal)!r}")
    bit0 = next(cell for cell in cells if cell.name == "Bit 0")
    action = bit0.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print(f"Bit 0 actions: {names}")
    notices = []

    def heard(event):
        source = event.source.name if event.source is not None else "?"
        notices.append(f"{event.type} on {source!r} ({event.detail1})")

    kinds = ("object:state-changed:checked", "object:property-change:accessible-value")
    pyatspi.Registry.registerEventListener(heard, *kinds)
    pump_events(0.5)
    action.doAction(next(i for i, name in enumerate(names) if name.lower() == "toggle"))
    pump_events(2)
    pyatspi.Registry.deregisterEventListener(heard, *kinds)
    print(f"Bit 0 after toggle: value {value_of(bit0)}, {states_of(bit0)}")
    print("Notices heard after the toggle:")
    for notice in notices:
        print(f"  {notice}")
    print(f"Decimal value after: {text_of(decimal)!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
