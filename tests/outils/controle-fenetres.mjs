// What a teacher would see as broken in one of the program's windows, read
// from the page as drawn: the page scrolling in its window, a text cut off
// by its box or spilling out of it (buttons, labels, lists, the chosen entry
// of a drop-down list, every entry of a list box), something beyond the
// window or a box that hides it with no scroll bar to reach it, content
// that the floating bar covers even with every scroll box at its end, an
// icon stuck to the label it leads, and an editor's header on more than one
// line.
//
// `FAUTES_MISE_EN_PAGE` is the body of a function run in the page (Playwright's
// evaluate in Chromium, the control channel's eval in the real program); it
// answers one line per fault, naming the element and what is wrong.

function fautesMiseEnPage() {
  const fautes = [];
  const vw = document.documentElement.clientWidth;
  const vh = document.documentElement.clientHeight;
  const nom = (e) => {
    let n = e.tagName.toLowerCase();
    if (e.id) n += `#${e.id}`;
    else if (typeof e.className === 'string' && e.className.trim()) n += `.${e.className.trim().split(/\s+/)[0]}`;
    const parent = e.parentElement && e.parentElement.closest('[id]');
    if (!e.id && parent) n = `#${parent.id} ${n}`;
    const texte = (e.tagName === 'SELECT' ? e.selectedOptions[0]?.textContent : e.textContent || e.value || e.placeholder || '').trim().replace(/\s+/g, ' ');
    return texte ? `${n} « ${texte.slice(0, 60)} »` : n;
  };
  const style = (e) => getComputedStyle(e);
  // shown: drawn with a size, not hidden by an ancestor, not see-through
  const visible = (e) => {
    if (!e.getClientRects().length) return false;
    // the content of a closed <details> keeps its boxes in some engines
    if (e.checkVisibility && !e.checkVisibility({ visibilityProperty: true, opacityProperty: true })) return false;
    const r = e.getBoundingClientRect();
    if (r.width < 2 || r.height < 2) return false;
    const s = style(e);
    if (s.visibility !== 'visible') return false;
    for (let a = e; a; a = a.parentElement) if (Number(style(a).opacity) === 0) return false;
    // a text kept for screen readers only (clipped to nothing)
    return !(s.position === 'absolute' && s.clip && s.clip !== 'auto');
  };
  const deborde = (v) => v === 'hidden' || v === 'clip';
  const defile = (v) => v === 'auto' || v === 'scroll';
  const texteDirect = (e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.nodeValue.trim());
  // a file's name cut with an ellipsis on purpose (the home window's recent
  // files), its whole path a tip away; the program's own labels never are
  const ellipseVoulue = (e) => style(e).textOverflow === 'ellipsis' && !!e.closest('.fichier-recent[title]');

  // 1. The page itself does not scroll in its window.
  const d = document.documentElement;
  if (d.scrollHeight > d.clientHeight + 1) fautes.push(`la page défile : ${d.scrollHeight} px de haut pour ${d.clientHeight}`);
  if (d.scrollWidth > d.clientWidth + 1) fautes.push(`la page défile : ${d.scrollWidth} px de large pour ${d.clientWidth}`);

  // beyond the window's edge is out of reach unless the page scrolls there
  // (a fault of its own, above)
  const horsX = d.scrollWidth <= d.clientWidth + 1;
  const horsY = d.scrollHeight <= d.clientHeight + 1;

  const tous = [...document.body.querySelectorAll('*')].filter((e) => !['SCRIPT', 'STYLE', 'OPTION', 'BR', 'svg', 'path', 'IFRAME'].includes(e.tagName)
    && !e.closest('svg') && visible(e));

  // 2. Texts of controls, labels and list items neither cut nor spilling out.
  const CONTROLES = 'button, label, legend, summary, li, a, th, td, h1, h2, h3, h4, [role="menuitem"], [role="tab"], [role="option"], .badge, .puce, .statut';
  for (const e of tous) {
    const controle = e.matches(CONTROLES);
    if (!controle && !texteDirect(e) && e.tagName !== 'INPUT') continue;
    if (['TEXTAREA', 'SELECT'].includes(e.tagName)) continue;
    // a text field shows the text the program put in it whole
    if (e.tagName === 'INPUT') {
      if (['text', 'search', 'url', ''].includes(e.type) && e.value && e.scrollWidth > e.clientWidth + 1) {
        fautes.push(`${nom(e)} : champ trop étroit pour son texte (${e.scrollWidth - e.clientWidth} px)`);
      }
      continue;
    }
    const s = style(e);
    if (defile(s.overflowX) && defile(s.overflowY)) continue;
    const largeur = e.scrollWidth - e.clientWidth;
    const hauteur = e.scrollHeight - e.clientHeight;
    if (largeur > 1 && !ellipseVoulue(e) && !defile(s.overflowX)) fautes.push(`${nom(e)} : texte plus large que sa boîte (${largeur} px)`);
    else if (hauteur > 1 && deborde(s.overflowY) && controle) fautes.push(`${nom(e)} : texte coupé en bas (${hauteur} px)`);
  }

  // 3. Drop-down lists show their chosen entry whole; list boxes every entry.
  for (const e of tous.filter((x) => x.tagName === 'SELECT')) {
    const copie = e.cloneNode(false);
    const liste = e.multiple || e.size > 1;
    for (const o of liste ? [...e.options] : [...e.selectedOptions].slice(0, 1)) copie.append(o.cloneNode(true));
    copie.removeAttribute('id');
    Object.assign(copie.style, { width: 'auto', minWidth: '0', maxWidth: 'none', position: 'absolute', visibility: 'hidden', flex: 'none' });
    e.after(copie);
    const manque = copie.getBoundingClientRect().width - e.getBoundingClientRect().width;
    copie.remove();
    if (manque > 1) fautes.push(`${nom(e)} : liste trop étroite pour son texte (${Math.round(manque)} px)`);
  }

  // 4. Nothing beyond the window or a box that hides it without a scroll bar.
  for (const e of tous) {
    if (!(texteDirect(e) || e.matches('button, input, select, textarea, img, label, canvas'))) continue;
    const r = e.getBoundingClientRect();
    let x = horsX;
    let y = horsY;
    let coupe = null;
    for (let a = e.parentElement; a && a !== document.body && (x || y); a = a.parentElement) {
      const s = style(a);
      const ra = a.getBoundingClientRect();
      if (x && deborde(s.overflowX) && (r.left < ra.left - 1 || r.right > ra.right + 1)) coupe = a;
      if (y && deborde(s.overflowY) && (r.top < ra.top - 1 || r.bottom > ra.bottom + 1)) coupe = a;
      if (coupe) break;
      if (defile(s.overflowX)) x = false;
      if (defile(s.overflowY)) y = false;
      if (s.position === 'fixed') { x = false; y = false; }
    }
    if (coupe) fautes.push(`${nom(e)} : coupé par ${nom(coupe).split(' « ')[0]}`);
    else if ((x && (r.left < -1 || r.right > vw + 1)) || (y && (r.top < -1 || r.bottom > vh + 1))) {
      fautes.push(`${nom(e)} : hors de la fenêtre (${Math.round(r.left)}, ${Math.round(r.top)}, ${Math.round(r.right)}, ${Math.round(r.bottom)})`);
    }
  }

  // 5. The floating bar covers nothing for good: with every scroll box at its
  // end, no text or control of the work lies under it.
  const barre = document.querySelector('.barre.flottante');
  if (barre && visible(barre)) {
    const boites = [...document.querySelectorAll('*')].filter((e) => defile(style(e).overflowY) && e.scrollHeight > e.clientHeight);
    const avant = boites.map((b) => b.scrollTop);
    for (const b of boites) b.scrollTop = b.scrollHeight;
    const rb = barre.getBoundingClientRect();
    for (const e of tous) {
      if (barre.contains(e) || e.contains(barre) || e.closest('#menu-plus')) continue;
      if (!(texteDirect(e) || e.matches('button, input, select, textarea, img, canvas, td'))) continue;
      if (e.closest('dialog, .modale, [role="dialog"]')) continue;
      const r = e.getBoundingClientRect();
      if (r.bottom > rb.top + 1 && r.top < rb.bottom - 1 && r.right > rb.left + 1 && r.left < rb.right - 1) {
        fautes.push(`${nom(e)} : sous la barre flottante, même tout en bas`);
      }
    }
    boites.forEach((b, i) => { b.scrollTop = avant[i]; });
  }

  // 6. An icon stands apart from the label it leads (on the same line, its
  // first letter at least 3 px after the icon's box).
  for (const ico of document.body.querySelectorAll('svg.ico')) {
    if (!visible(ico) || !ico.parentElement) continue;
    let n = ico.nextSibling;
    while (n && n.nodeType === Node.TEXT_NODE && !n.nodeValue.trim()) n = n.nextSibling;
    if (!n || (n.nodeType === Node.ELEMENT_NODE && !visible(n))) continue;
    let r;
    if (n.nodeType === Node.TEXT_NODE) {
      const debut = n.nodeValue.search(/\S/);
      const plage = document.createRange();
      plage.setStart(n, debut);
      plage.setEnd(n, debut + 1);
      r = plage.getBoundingClientRect();
    } else if (n.nodeType === Node.ELEMENT_NODE) r = n.getBoundingClientRect();
    else continue;
    const ri = ico.getBoundingClientRect();
    if (r.width < 1 || r.top >= ri.bottom || r.bottom <= ri.top) continue;
    if (r.left - ri.right < 3) fautes.push(`${nom(ico.parentElement)} : icône collée à son texte (${Math.round(r.left - ri.right)} px)`);
  }

  // 7. An editor's header holds on one line: the tool's name and file, and
  // the actions the shell gathered at its right (the format list, the
  // previews, the create buttons), side by side.
  const entete = document.getElementById('entete');
  if (entete && visible(entete)) {
    const enFlux = (e) => visible(e) && !['absolute', 'fixed'].includes(style(e).position);
    const actions = entete.querySelector(':scope > .ent-actions');
    const parts = [...entete.children, ...(actions ? actions.children : [])].filter((e) => e !== actions && enFlux(e));
    const boites = parts.map((e) => e.getBoundingClientRect());
    const bas = Math.min(...boites.map((r) => r.bottom));
    const seconde = parts.filter((e, i) => boites[i].top >= bas - 1);
    if (seconde.length) fautes.push(`#entete : sur plus d'une ligne (${seconde.map((e) => nom(e)).join(', ')} en dessous)`);
  }
  return fautes;
}

export const FAUTES_MISE_EN_PAGE = `return (${fautesMiseEnPage.toString()})();`;
export { fautesMiseEnPage };
