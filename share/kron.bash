# bash completion for kron: short and long options, the argument words of
# the long options, and file names after -f, -F, -R, --resource-file=,
# --response-file= and @. Command words and %DATE are left alone.
#
# bash splits the line at the characters of COMP_WORDBREAKS (by default
# among them = @ and :), so that `kron --type=s' reaches a completion
# function as the words `--type', `=' and `s'. The word under the cursor is
# therefore taken whole (bash-completion's _init_completion -n =@:, or the
# line itself where bash-completion is not loaded), and each reply is cut
# back to the part after the last break character, which is all that bash
# replaces.

# Every long option of the program; a name ending in = takes an argument,
# a name listed with and without = takes an optional one. Keep this in the
# order of the program's long option table (a unit test compares them).
_kron_long_options="--assign= --blocks= --calendar-dates= --copyleft
  --copyright --date-variable= --debug --debug= --descending-fixed-dates
  --descending-fixed-dates= --descending-holiday-list
  --descending-holiday-list= --disable-highlighting
  --exclude-fixed-dates-list-title --exclude-holiday-list-title
  --fixed-dates= --force-highlighting --grouping-text --grouping-text=
  --help --hidden --highlighting= --holiday-dates= --holiday-list
  --holiday-list= --html --icalendar --include-consecutive-number
  --include-holidays --include-holidays= --include-resource-file-name
  --include-today --include-week-number --json --license --list-mode --list-of-fixed-dates
  --list-of-fixed-dates= --long-help --long-help= --mail=
  --omit-multiple-date-part --pager --period-of-fixed-dates=
  --resource-file= --response-file= --starting-day= --suppress-calendar
  --type= --usage --usage= --version --week-numbers"

_kron_short_options="-h -hh -L -V -R -v -u -p -H -i -i- -n -n- -N -N- -X
  -j -jb -jc -jcb -jn -jnb -b -s -m -c -C -f -F"

# The argument words of long option $1 (its full name with =), or the word
# `FILE' for the options that take a file name.
_kron_option_words() {
  case $1 in
    --calendar-dates= | --fixed-dates= | --holiday-dates=) echo "julian both" ;;
    --debug=) echo "internal handled unhandled all abort" ;;
    --descending-fixed-dates= | --list-of-fixed-dates=) echo "short long" ;;
    --descending-holiday-list= | --holiday-list= | --include-holidays=)
      echo "long short" ;;
    --type=) echo "special standard" ;;
    --resource-file= | --response-file=) echo FILE ;;
  esac
}

# The long option with = that the typed name $1 (with =) stands for: the
# name itself, or the one such option that it abbreviates.
_kron_full_name() {
  local -a found
  local name
  for name in $_kron_long_options; do
    [[ $name == "$1" ]] && { echo "$name"; return; }
    [[ $name == "${1%=}"*= ]] && found+=("$name")
  done
  [[ ${#found[@]} -eq 1 ]] && echo "${found[0]}"
}

# Appends to COMPREPLY the file names that begin with $2, each after the
# prefix $1; directories end in /.
_kron_files() {
  local name
  while IFS= read -r name; do
    [[ -d $name ]] && name+=/
    COMPREPLY+=("$1$name")
  done < <(compgen -f -- "$2")
}

_kron() {
  local cur prev words cword
  if declare -F _init_completion >/dev/null; then
    _init_completion -n =@: || return
  else
    # Without bash-completion: the text before the cursor, split at blanks.
    local line=${COMP_LINE:0:COMP_POINT}
    cur=${line##*[[:blank:]]}
    line=${line%"$cur"}
    line=${line%"${line##*[![:blank:]]}"}
    prev=${line##*[[:blank:]]}
  fi

  COMPREPLY=()
  local files=""  # yes when the replies are file names
  case $cur in
    --*=*)
      local name=${cur%%=*}= arg=${cur#*=}
      local full
      full=$(_kron_full_name "$name")
      local words
      words=$(_kron_option_words "$full")
      if [[ $words == FILE ]]; then
        _kron_files "$name" "$arg"
        files=yes
      elif [[ -n $words ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$words" -P "$name" -- "$arg")
      fi ;;
    --*)
      mapfile -t COMPREPLY < <(compgen -W "$_kron_long_options" -- "$cur")
      [[ ${#COMPREPLY[@]} -eq 1 && $COMPREPLY == *= ]] && compopt -o nospace ;;
    @*)
      _kron_files @ "${cur#@}"
      files=yes ;;
    -[fFR]?*)
      _kron_files "${cur:0:2}" "${cur:2}"
      files=yes ;;
    -*)
      mapfile -t COMPREPLY < <(compgen -W "$_kron_short_options" -- "$cur") ;;
    *)
      case $prev in
        -f | -F | -R)
          _kron_files "" "$cur"
          files=yes ;;
      esac ;;
  esac

  # bash replaces only the part of the word after its last break character.
  local head="" c h
  for c in = @ :; do
    [[ $COMP_WORDBREAKS == *"$c"* && $cur == *"$c"* ]] || continue
    h=${cur%"${cur##*"$c"}"}
    [[ ${#h} -gt ${#head} ]] && head=$h
  done
  [[ -n $head ]] && COMPREPLY=("${COMPREPLY[@]#"$head"}")

  if [[ -n $files ]]; then
    # bash quotes the names and ends a file name with a blank; a directory
    # stays open for the next Tab.
    compopt -o filenames
    [[ ${#COMPREPLY[@]} -eq 1 && $COMPREPLY == */ ]] && compopt -o nospace
  fi
  return 0
}
complete -F _kron kron
