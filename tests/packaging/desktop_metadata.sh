#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata validate as the software centres check them,
# and the metadata's newest release is the version being built, as in the Debian changelog.
# Usage: desktop_metadata.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "desktop metadata: $*" >&2; exit 1; }

desktop-file-validate "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not validate"
# The entry offers the viewer for object files, of the type the installation defines, and not for
# folders: it must not become the desktop's folder handler.
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$root/usr/share/mime/packages/katalog.xml")
[ "$type" = application/x-katalog-object ] || fail "the installed type is '$type'"
entry_types=$(sed -n 's/^MimeType=//p' "$root/usr/share/applications/$id.desktop")
[ "$entry_types" = "$type;" ] || fail "the desktop entry lists '$entry_types', not $type"
# --strict fails on every finding but the pedantic ones; the tree check also looks for the
# launchable desktop entry.
appstreamcli validate-tree --no-net --strict "$root" || fail "the AppStream metadata does not validate"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
for lang in '' ' xml:lang="pl"'; do
    for tag in name summary; do
        grep -q "<$tag$lang>" "$metainfo" || fail "no <$tag$lang>"
    done
    grep -q "<p$lang>" "$metainfo" || fail "no description paragraph <p$lang>"
done
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is $newest, not $version"
logged=$(zcat "$root/usr/share/doc/katalog/changelog.gz" | head -1 | sed -n 's/^katalog (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, not $version"
echo "desktop metadata: ok"
