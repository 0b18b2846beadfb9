#!/usr/bin/env bash
# The manual pages render without a warning and say what --help says: every option and subcommand,
# every exit status, and an example for each subcommand.
# Usage: manual_pages.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "manual pages: $*" >&2; exit 1; }

check_page() {
    local program=$1 page=$2 help rendered warnings
    help=$("$program" --help)
    for locale in C C.UTF-8; do
        warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page under $locale: $warnings"
    done
    # Squeezed blanks and no hyphenation at line ends, so that phrases of --help can be found.
    rendered=$(LC_ALL=C MANWIDTH=1000 man -l "$page" 2>/dev/null | tr -s ' ')

    local option
    for option in $(grep -oE -- '(^|[ [(])--?[a-z][a-z-]*' <<<"$help" | tr -d ' [(' | sort -u); do
        grep -qF -- "$option" <<<"$rendered" || fail "$page lacks the option $option"
    done
    local line
    while read -r line; do
        grep -qF -- "$line" <<<"$rendered" || fail "$page lacks the exit status '$line'"
    done < <(sed -n '/^Exit status/,$p' <<<"$help" | grep -E '^ +[0-9] ' | tr -s ' ' | sed 's/^ //')
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS EXAMPLES 'SEE ALSO'; do
        grep -q "^$section\$" <<<"$rendered" || fail "$page has no $section section"
    done
}

check_page "$build/bin/katalog" "$build/packaging/katalog.1.gz"
check_page "$build/bin/katalog-tool" "$build/packaging/katalog-tool.1.gz"

# The viewer's page also tells the file format and where the last catalogue is remembered.
viewer=$(LC_ALL=C MANWIDTH=80 man -l "$build/packaging/katalog.1.gz")
for section in 'FILE FORMAT' FILES; do
    grep -q "^$section\$" <<<"$viewer" || fail "katalog(1) has no $section section"
done
for keyword in caption line circle polygon polyline monochrome colored both transparent; do
    grep -qw -- "$keyword" <<<"$viewer" || fail "katalog(1) does not name $keyword"
done

# Every subcommand of the tool's synopsis has an example.
tool_help=$("$build/bin/katalog-tool" --help)
examples=$(LC_ALL=C MANWIDTH=1000 man -l "$build/packaging/katalog-tool.1.gz" |
    sed -n '/^EXAMPLES$/,/^SEE ALSO$/p')
subcommands=$(grep -oE '^(Usage|  or): +katalog-tool [a-z]+' <<<"$tool_help" | awk '{print $NF}' | sort -u)
for subcommand in $subcommands; do
    grep -q "katalog-tool $subcommand " <<<"$examples" || fail "katalog-tool(1) has no example of $subcommand"
done
echo "manual pages: ok"
