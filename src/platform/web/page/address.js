// What the page's address asks: ?lang=en or ?lang=ja chooses the language for the page and
// the game both, as --language does on the desktop; ?maze=CODE, ?daily, ?daily=COURSE and
// ?run=TEXT are the game's --maze CODE, --daily, --daily COURSE and --race TEXT.
'use strict';
const asked = new URLSearchParams(location.search).get('lang');
if (asked === 'en' || asked === 'ja')
  document.documentElement.lang = asked;

// The address is no command line: a code goes joined to its option, and one that looks
// like an option (?maze=--help), which no code does, is said and left out, as the game
// does with a code that is no maze's. A code asked for wins over the day's maze.
function gameArguments(query) {
  const args = asked === 'en' || asked === 'ja' ? ['--language', asked] : [];
  const code = query.get('maze');
  if (code && code.startsWith('-'))
    console.warn("orvandel: '" + code + "' is no maze's code (six letters and digits, as B7K-2QF)");
  else if (code)
    args.push('--maze=' + code);
  else if (query.get('daily'))
    args.push('--daily=' + query.get('daily'));
  else if (query.has('daily'))
    args.push('--daily');
  // After the code, so that a run of another maze than the link's is told as such.
  const run = query.get('run');
  if (run && run.startsWith('-'))
    console.warn("orvandel: '" + run + "' is no run");
  else if (run)
    args.push('--race=' + run);
  return args;
}
