#!/usr/bin/env bash
# The desktop metadata as the install rules lay it out: the AppStream metainfo passes
# appstreamcli's pedantic validation without a single remark, alone and together with the
# desktop entry and icon it refers to; the desktop entry passes desktop-file-validate; and both
# files are named after the component's reverse-DNS id.
#   tests/packaging/validate-metadata.sh BUILD_DIR
set -euo pipefail
build=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
DESTDIR=$tree cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() {
    echo "validate-metadata: FAILED: $*"
    failures=$((failures + 1))
}
# Pedantic remarks and infos leave appstreamcli's exit code at 0; none is accepted here either.
validate() {
    local report
    report=$(appstreamcli "$@" --pedantic --no-net 2>&1) || fail "appstreamcli $1 refuses the metadata"
    echo "$report"
    grep -q -E '^ *[EWIP]: ' <<<"$report" && fail "appstreamcli $1 has remarks"
    return 0
}

metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f ${metainfo[0]} ]] || fail "not exactly one metainfo file installed"
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "${metainfo[0]}")
echo "validate-metadata: component $id"
[[ $id =~ ^[a-z0-9]+(\.[a-z0-9_]+){2,}$ ]] || fail "the component id $id is not reverse-DNS"
[[ ${metainfo[0]} == */$id.metainfo.xml ]] || fail "the metainfo file is not named after $id"
desktop=$tree/usr/share/applications/$id.desktop
[[ -f $desktop ]] || fail "no desktop entry named $id.desktop"
grep -q -x " *<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}" ||
    fail "the metainfo does not launch $id.desktop"

validate validate "${metainfo[0]}"
validate validate-tree "$tree"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $id.desktop"

if ((failures > 0)); then
    exit 1
fi
echo "validate-metadata: all checks passed"
