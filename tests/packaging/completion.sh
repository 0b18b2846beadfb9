#!/usr/bin/env bash
# Tab completion of katalog-tool, driven as bash drives it: the line split into COMP_WORDS as
# readline splits it ("=" is a word of its own), the function called, COMPREPLY compared.
# The options each subcommand offers and the values listed come from the option table, as
# katalog-completion --table prints it.
# Usage: completion.sh COMPLETION_SCRIPT KATALOG_COMPLETION
set -uo pipefail
script=$1
table=$(realpath "$2") || exit 1
source /usr/share/bash-completion/bash_completion
source "$script"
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

sorted() { printf '%s\n' "$@" | sort | xargs; }

subcommands=()
while read -r first rest; do
    if [ "$first" = "=" ]; then
        # "= OPTION VALUE...": the values listed after the option, in both spellings.
        read -r option values <<<"$rest"
        expect "katalog-tool render $option " "$(sorted $values)"
        expect "katalog-tool diff $option=" "$(sorted $values)"
        continue
    fi
    # "SUBCOMMAND OPTION...": "-" offers them all, "--" the long ones.
    subcommands+=("$first")
    read -ra options <<<"$rest"
    expect "katalog-tool $first -" "$(sorted "${options[@]}")"
    expect "katalog-tool $first --" "$(sorted $(printf '%s\n' "${options[@]}" | grep -- '^--'))"
done < <("$table" --table)
expect 'katalog-tool ' "$(sorted "${subcommands[@]}" --help --version)"
expect 'katalog-tool r' 'render'
expect 'katalog-tool check --warn neg' 'negative-radius negative-width'
expect 'katalog-tool render --format=s' 'svg'
expect 'katalog-tool render --zoom ' ''
# Operands: object files in any letter case and folders; sheet takes a folder only.
expect 'katalog-tool check ' 'TARCZA.OBJ semafor.obj stacja'
expect 'katalog-tool diff semafor.obj ' 'TARCZA.OBJ semafor.obj stacja'
expect 'katalog-tool sheet ' 'stacja'
expect 'katalog-tool find lodz ' 'stacja'
expect 'katalog-tool render -o ' 'plan.png plan.svg stacja'
expect 'katalog-tool render --out-dir ' 'stacja'
expect 'katalog-tool render -o plan.png s' 'semafor.obj stacja'

((failures == 0)) || exit 1
echo "completion: ok"
