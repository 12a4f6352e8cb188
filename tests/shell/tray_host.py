#!/usr/bin/python3
"""A stand-in tray host for the shell smoke test, on the private session bus.

  tray_host.py watch FILE      own org.kde.StatusNotifierWatcher and write each
                               registered item as "BUS_NAME OBJECT_PATH" to FILE
  tray_host.py item FILE       print the item's Id and Title
  tray_host.py menu FILE       print the menu, one entry a line:
                               depth|type|label|toggle-state
  tray_host.py click FILE LABEL  click the menu entry with that label
  tray_host.py activate FILE   the host's activation click on the icon
"""
import sys
import time

from gi.repository import Gio, GLib

WATCHER_XML = """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""


def watch(file):
    items = []

    def on_call(connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            service = parameters.unpack()[0]
            # Items register either a bus name or an object path.
            name, item_path = (sender, service) if service.startswith("/") else (
                service, "/StatusNotifierItem")
            items.append(name + item_path)
            with open(file, "w") as out:
                out.write(name + " " + item_path + "\n")
        invocation.return_value(None)

    def on_property(connection, sender, path, interface, name):
        return {
            "RegisteredStatusNotifierItems": GLib.Variant("as", items),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
            "ProtocolVersion": GLib.Variant("i", 0),
        }[name]

    def on_bus(connection, name):
        node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)
        connection.register_object("/StatusNotifierWatcher", node.interfaces[0], on_call,
                                   on_property, None)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.StatusNotifierWatcher",
                     Gio.BusNameOwnerFlags.NONE, on_bus, None, lambda *a: sys.exit(1))
    GLib.MainLoop().run()


def bus_and_item(file):
    with open(file) as source:
        name, path = source.read().split()
    return Gio.bus_get_sync(Gio.BusType.SESSION, None), name, path


def item_property(bus, name, path, prop):
    reply = bus.call_sync(name, path, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", prop)),
                          GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def layout(bus, name, menu):
    reply = bus.call_sync(name, menu, "com.canonical.dbusmenu", "GetLayout",
                          GLib.Variant("(iias)", (0, -1, [])), None, Gio.DBusCallFlags.NONE,
                          5000, None)
    return reply.unpack()[1]


def entries(node, depth=0):
    for child in node[2]:
        ident, props, _ = child
        yield depth, ident, props
        yield from entries(child, depth + 1)


def main():
    command, file = sys.argv[1], sys.argv[2]
    if command == "watch":
        watch(file)
        return
    bus, name, path = bus_and_item(file)
    if command == "item":
        print(item_property(bus, name, path, "Id"))
        print(item_property(bus, name, path, "Title"))
        return
    if command == "activate":
        bus.call_sync(name, path, "org.kde.StatusNotifierItem", "SecondaryActivate",
                      GLib.Variant("(ii)", (0, 0)), None, Gio.DBusCallFlags.NONE, 5000, None)
        return
    menu = item_property(bus, name, path, "Menu")
    if command == "menu":
        for depth, _, props in entries(layout(bus, name, menu)):
            if not props.get("visible", True):
                continue
            print("%d|%s|%s|%s" % (depth, props.get("type", "standard"), props.get("label", ""),
                                   props.get("toggle-state", "")))
    elif command == "click":
        for _, ident, props in entries(layout(bus, name, menu)):
            if props.get("label") == sys.argv[3]:
                bus.call_sync(name, menu, "com.canonical.dbusmenu", "Event",
                              GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("s", ""),
                                                      int(time.time()) & 0xFFFFFFFF)),
                              None, Gio.DBusCallFlags.NONE, 5000, None)
                return
        sys.exit("no menu entry " + sys.argv[3])


if __name__ == "__main__":
    main()
