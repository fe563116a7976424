// Letters brought to the plain Latin ones, shared by the crossword's words
// and the comparison of spoken answers (no dependency).

// Letters that carry no accent to drop but stand for plain ones, in both cases.
const PLIS = Object.freeze({
  Œ: 'OE', œ: 'oe', Æ: 'AE', æ: 'ae', Ø: 'O', ø: 'o', Ł: 'L', ł: 'l', Đ: 'D', đ: 'd', Ð: 'D', ð: 'd',
  Þ: 'TH', þ: 'th', ẞ: 'SS', ß: 'ss', Ħ: 'H', ħ: 'h', Ŧ: 'T', ŧ: 't', Ŋ: 'N', ŋ: 'n',
});
const A_PLIER = new RegExp(`[${Object.keys(PLIS).join('')}]`, 'gu');

/**
 * The text with each letter folded to its plain form: accents and other
 * marks dropped ("É" → "E"), compatibility forms taken apart ("ﬁ" → "fi"),
 * and the letters of PLIS written out ("œ" → "oe", "ß" → "ss"). Other
 * characters stay as they are.
 */
export function lettresSimples(t) {
  return String(t).normalize('NFKD').replace(/\p{M}+/gu, '').replace(A_PLIER, (c) => PLIS[c]);
}
