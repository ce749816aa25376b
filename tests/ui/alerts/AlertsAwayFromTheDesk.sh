#!/usr/bin/env bash
# The alerts away from the desk, end to end: the real program on a private X server and a
# private D-Bus, against sample-ebay, with three channels written to its settings file before
# the start (an ntfy topic and a webhook on sample-ebay, a mail server on loopback run by
# aiosmtpd), each with a lead of five minutes and the Ended rule only. The item ends two minutes
# after sample-ebay started: each receiver gets one alert before the end, nothing more from a
# restart inside the lead, and one with the result after the end. The ntfy token comes from a
# keyring on the private bus when gnome-keyring and python3-dbus are there; without them the
# channel sends without one. What each receiver got is printed.
#   AlertsAwayFromTheDesk.sh GAVELON SAMPLE_EBAY
# Exits 77 (skipped) without Xvfb, the X tools, dbus-daemon or aiosmtpd.
set -euo pipefail
program=$1
server=$2
ending=200000000022 # ends two minutes after sample-ebay started, with bids: sold
ends_after=120
topic=gavelon-run
token=tk_madeup_run_6c1e

source "$(dirname "${BASH_SOURCE[0]}")/../PrivateDesktop.sh"
require_tools Xvfb openbox wmctrl dbus-daemon

# A Python that has the module: Debian's, when another one comes first on PATH.
python_with() {
    local candidate
    for candidate in python3 /usr/bin/python3; do
        if command -v "$candidate" >/dev/null && "$candidate" -c "import $1" 2>/dev/null; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}
smtp_python=$(python_with aiosmtpd) || { echo "skipped: python3-aiosmtpd is not installed"; exit 77; }

make_private_home "$program"
start_x_server
begun=$(date +%s) # no later than sample-ebay's own start, from which the item's end counts
start_sample_ebay
port=${http_proxy##*:}
# The receivers on sample-ebay are asked directly, not through it as a proxy.
export no_proxy=127.0.0.1

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/bus" || fail "dbus-daemon did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

smtp_port=$("$smtp_python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$smtp_python" -u -m aiosmtpd -n -l "127.0.0.1:$smtp_port" >"$work/smtp.log" 2>&1 &
pids+=($!)
smtp_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$smtp_port") 2>/dev/null; }
wait_for 10 smtp_answers || fail "aiosmtpd does not listen on $smtp_port"

# The token goes in as QtKeychain keeps a secret: service Gavelon, the channel's key.
store_token() {
    "$dbus_python" - "$token" <<'EOF'
import sys
import dbus
bus = dbus.SessionBus()
service = dbus.Interface(bus.get_object("org.freedesktop.secrets", "/org/freedesktop/secrets"),
                         "org.freedesktop.Secret.Service")
_, session = service.OpenSession("plain", dbus.String("", variant_level=1))
collection = dbus.Interface(
    bus.get_object("org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default"),
    "org.freedesktop.Secret.Collection")
attributes = dbus.Dictionary({"user": "alert-channel/run-ntfy", "server": "Gavelon",
                              "type": "plaintext"}, signature="ss")
collection.CreateItem({"org.freedesktop.Secret.Item.Label": "Gavelon ntfy token",
                       "org.freedesktop.Secret.Item.Attributes": attributes},
                      (session, dbus.ByteArray(b""), dbus.ByteArray(sys.argv[1].encode()),
                       "text/plain"), True)
EOF
}
keyring=no
if command -v gnome-keyring-daemon >/dev/null && dbus_python=$(python_with dbus); then
    printf '%s' made-up-keyring-password |
        gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
    pids+=($!)
    wait_for 10 store_token 2>>"$work/keyring.log" || fail "the keyring took no token"
    keyring=yes
fi

config="$XDG_CONFIG_HOME/Brindlecote Vendrosk"
mkdir -p "$config"
# As Preferences > Alerts writes them (RemoteChannelSetup); rules=4: the Ended rule.
cat >"$config/Gavelon.conf" <<EOF
[AlertChannels]
1\\id=run-ntfy
1\\kind=ntfy
1\\address=http://127.0.0.1:$port/ntfy/$topic
1\\leads=5
1\\rules=4
2\\id=run-webhook
2\\kind=webhook
2\\address=http://127.0.0.1:$port/webhook
2\\leads=5
2\\rules=4
3\\id=run-mail
3\\kind=email
3\\address=127.0.0.1
3\\port=$smtp_port
3\\security=plain
3\\from=gavelon@localhost
3\\to=bidder@localhost
3\\leads=5
3\\rules=4
size=3
EOF

ntfy_posts() { grep -c "^ntfy received POST /ntfy/$topic\$" "$work/sample-ebay.log" || true; }
webhook_posts() { grep -c '^webhook received POST /webhook$' "$work/sample-ebay.log" || true; }
mails() { grep -c 'MESSAGE FOLLOWS' "$work/smtp.log" || true; }
each_got() { [ "$(ntfy_posts)" -ge "$1" ] && [ "$(webhook_posts)" -ge "$1" ] && [ "$(mails)" -ge "$1" ]; }
counts() { echo "ntfy $(ntfy_posts), webhook $(webhook_posts), e-mail $(mails)"; }
seconds_run() { echo $(($(date +%s) - begun)); }
item_reads() { grep -c "item=$ending" "$work/sample-ebay.log" || true; }

start_program --add "$ending"
wait_for 20 has_window "$started" || fail "the program showed no window"
wait_for 60 each_got 1 || fail "not every receiver got the lead's alert: $(counts)"
[ "$(seconds_run)" -lt "$ends_after" ] || fail "the lead's alerts came after the end"
[ "$(counts)" = "ntfy 1, webhook 1, e-mail 1" ] || fail "more than one alert each: $(counts)"

# A restart inside the lead: the marks kept in the list's file stop the lead going again.
wmctrl -ic "$(window_of "$started")"
wait_for 10 ended "$started" || fail "still running 10 s after its window was closed"
reads=$(item_reads)
start_program
wait_for 20 has_window "$started" || fail "the restarted program showed no window"
read_again() { [ "$(item_reads)" -gt "$reads" ]; }
wait_for 30 read_again || fail "the restarted program did not read the item"
sleep 3
[ "$(seconds_run)" -lt "$ends_after" ] || fail "the restart took the item past its end"
[ "$(counts)" = "ntfy 1, webhook 1, e-mail 1" ] || fail "the restart sent again: $(counts)"

# The end, read a few seconds after it, brings the result.
wait_for $((ends_after + 90 - $(seconds_run))) each_got 2 ||
    fail "not every receiver got the result: $(counts)"
sleep 3
[ "$(counts)" = "ntfy 2, webhook 2, e-mail 2" ] || fail "more alerts than the lead and the result: $(counts)"

echo "=== ntfy and webhook, as sample-ebay received them"
# A post's body runs until the next request sample-ebay answered.
awk '/ received POST /{on=1} /^(GET|POST|HEAD|CONNECT) /{on=0} on' "$work/sample-ebay.log"
echo "=== e-mail, as aiosmtpd received it"
cat "$work/smtp.log"

webhook_bodies=$(grep '^  body: {' "$work/sample-ebay.log")
echo "$webhook_bodies" | head -n 1 | grep -q '"reason":"lead"' || fail "the webhook's first alert is not the lead's"
echo "$webhook_bodies" | tail -n 1 | grep -q '"reason":"ended".*"result":"Sold"' ||
    fail "the webhook's second alert does not carry the result"
grep -q 'Ended: Sold' "$work/smtp.log" || fail "the second mail does not carry the result"
[ "$(grep -c 'Ended: Sold' "$work/sample-ebay.log")" -ge 1 ] || fail "the ntfy result is missing"
if [ "$keyring" = yes ]; then
    [ "$(grep -c '^  Authorization: (present)$' "$work/sample-ebay.log")" = 2 ] ||
        fail "the ntfy posts did not carry the keyring's token"
else
    ! grep -q '^  Authorization:' "$work/sample-ebay.log" || fail "a token came from nowhere"
fi

wmctrl -ic "$(window_of "$started")"
wait_for 10 ended "$started" || fail "still running 10 s after its window was closed"
echo "PASS (ntfy token from the keyring: $keyring)"
