#!/usr/bin/env bash
# Tab completion of katalog-tool, driven as bash drives it: the line split into COMP_WORDS as
# readline splits it ("=" is a word of its own), the function called, COMPREPLY compared.
# Usage: completion.sh SOURCE_DIR
set -uo pipefail
source=$1
source /usr/share/bash-completion/bash_completion
source "$source/packaging/completion/katalog-tool"
[ "$(complete -p katalog-tool)" = "complete -F _katalog_tool katalog-tool" ] || {
    echo "completion: katalog-tool is not bound to _katalog_tool" >&2
    exit 1
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
mkdir stacja
touch semafor.obj TARCZA.OBJ notatka.txt plan.png plan.svg

failures=0
# expect 'LINE' 'SORTED REPLIES': the cursor is at the end of the line.
expect() {
    local -a words
    read -ra words <<<"${1//=/ = }"
    [[ $1 == *[\ =] ]] && words+=('')
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _katalog_tool katalog-tool "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    if [ "$got" != "$2" ]; then
        echo "completion of '$1': got '$got', want '$2'" >&2
        failures=$((failures + 1))
    fi
}

expect 'katalog-tool ' '--help --version check diff dump render sheet'
expect 'katalog-tool r' 'render'
expect 'katalog-tool check --' '--color --help --mono --no-warn --no-warnings --strict --warn'
expect 'katalog-tool check --warn neg' 'negative-radius negative-width'
expect 'katalog-tool dump -' '--color --help --text'
expect 'katalog-tool render --' \
    '--color --format --help --out-dir --scale --shift --tracks --zoom'
expect 'katalog-tool render -' \
    '--color --format --help --out-dir --scale --shift --tracks --zoom -o'
expect 'katalog-tool sheet -' '--cell --color --columns --help --rows -o'
expect 'katalog-tool diff --' '--color --help --mono --scale --shift --tracks --zoom'
expect 'katalog-tool render --format ' 'png svg'
expect 'katalog-tool render --format=s' 'svg'
expect 'katalog-tool render --tracks ' '0 1 2 3 4 5 6 7'
expect 'katalog-tool diff --tracks=' '0 1 2 3 4 5 6 7'
expect 'katalog-tool render --zoom ' ''
# Operands: object files in any letter case and folders; sheet takes a folder only.
expect 'katalog-tool check ' 'TARCZA.OBJ semafor.obj stacja'
expect 'katalog-tool diff semafor.obj ' 'TARCZA.OBJ semafor.obj stacja'
expect 'katalog-tool sheet ' 'stacja'
expect 'katalog-tool render -o ' 'plan.png plan.svg stacja'
expect 'katalog-tool render --out-dir ' 'stacja'
expect 'katalog-tool render -o plan.png s' 'semafor.obj stacja'

((failures == 0)) || exit 1
echo "completion: ok"
