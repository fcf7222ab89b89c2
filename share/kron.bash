# bash completion for kron: short and long options, the argument words of
# the long options, and file names after -f, -F, -R and @.

_kron() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD-1]}

  local long_options="--assign= --blocks= --calendar-dates= --copyleft
    --copyright --date-variable= --debug --debug= --descending-fixed-dates
    --descending-fixed-dates= --descending-holiday-list
    --descending-holiday-list= --disable-highlighting
    --exclude-fixed-dates-list-title --exclude-holiday-list-title
    --fixed-dates= --force-highlighting --grouping-text --grouping-text=
    --help --hidden --highlighting= --holiday-dates= --holiday-list
    --holiday-list= --include-consecutive-number --include-holidays
    --include-holidays= --include-resource-file-name --include-today
    --include-week-number --license --list-mode --list-of-fixed-dates
    --list-of-fixed-dates= --long-help --long-help= --mail=
    --omit-multiple-date-part --pager --period-of-fixed-dates=
    --resource-file= --response-file= --starting-day= --suppress-calendar
    --type= --usage --usage= --version --week-numbers"
  local short_options="-h -hh -L -V -R -v -u -p -H -i -i- -n -n- -N -N- -X
    -j -jb -jc -jcb -jn -jnb -b -s -m -c -C -f -F"

  case $cur in
    --*=*)
      local name=${cur%%=*} arg=${cur#*=} words=""
      case $name in
        --calendar-dates | --fixed-dates | --holiday-dates) words="julian both" ;;
        --debug) words="internal handled unhandled all abort" ;;
        --descending-fixed-dates | --list-of-fixed-dates) words="short long" ;;
        --descending-holiday-list | --holiday-list | --include-holidays)
          words="long short" ;;
        --type) words="special standard" ;;
        --resource-file | --response-file)
          COMPREPLY=($(compgen -f -P "$name=" -- "$arg"))
          return ;;
      esac
      COMPREPLY=($(compgen -W "$words" -P "$name=" -- "$arg"))
      return ;;
    --*)
      COMPREPLY=($(compgen -W "$long_options" -- "$cur"))
      [[ ${#COMPREPLY[@]} -eq 1 && $COMPREPLY == *= ]] && compopt -o nospace
      return ;;
    @*)
      COMPREPLY=($(compgen -f -P @ -- "${cur#@}"))
      return ;;
    -f* | -F* | -R*)
      if [[ ${#cur} -gt 2 ]]; then
        COMPREPLY=($(compgen -f -P "${cur:0:2}" -- "${cur:2}"))
        return
      fi ;;
    -*)
      COMPREPLY=($(compgen -W "$short_options" -- "$cur"))
      return ;;
  esac
  case $prev in
    -f | -F | -R) COMPREPLY=($(compgen -f -- "$cur")) ;;
  esac
}
complete -F _kron kron
