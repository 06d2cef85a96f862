// plot.js: a small plot of a polynomial in one variable, drawn on a canvas by the page itself:
// the curve over a range chosen from its real roots (around the origin when it has none), each
// real root marked. For the factors of "i:" the roots are each factor's, in the factor's colour.
'use strict';

const vexalPlot = (() => {
  const MAX_DEGREE = 100;   // beyond this a plot says little and its roots are costly
  const NAME = '[A-Za-z][A-Za-z0-9]*';
  const TERM = new RegExp(`^(-?)(\\d*)(${NAME})?(?:\\^(\\d+))?$`);

  // "x^2 + 2x - 3" as {variable, coefs} (coefs[i] of x^i), or null: more than one variable, a
  // degree beyond MAX_DEGREE, or not a polynomial as the program prints one.
  function parsePoly(text) {
    const terms = text.replace(/^ - /, '-').replace(/ - /g, ' + -').split(' + ');
    let variable = null;
    const coefs = [];
    for (const term of terms) {
      const m = TERM.exec(term);
      if (!m || (m[2] === '' && !m[3])) return null;
      let power = 0;
      if (m[3]) {
        if (variable !== null && variable !== m[3]) return null;
        variable = m[3];
        power = m[4] ? Number(m[4]) : 1;
      } else if (m[4]) {
        return null;
      }
      if (power > MAX_DEGREE) return null;
      const c = (m[2] === '' ? 1 : Number(m[2])) * (m[1] ? -1 : 1);
      while (coefs.length <= power) coefs.push(0);
      coefs[power] += c;
    }
    return {variable, coefs};
  }

  // The factors of a line of "i:": "-2x(x + 1)^2(x^2 - 2)" as [{poly, power}], or null.
  function parseFactors(text) {
    let rest = text.startsWith('-') ? text.slice(1) : text;
    const factors = [];
    while (rest !== '') {
      let inner, power = 1;
      if (rest[0] === '(') {
        const close = rest.indexOf(')');
        if (close < 0) return null;
        inner = rest.slice(1, close);
        rest = rest.slice(close + 1);
        const m = /^\^(\d+)/.exec(rest);
        if (m) {
          power = Number(m[1]);
          rest = rest.slice(m[0].length);
        }
      } else {
        const open = rest.indexOf('(');
        inner = open < 0 ? rest : rest.slice(0, open);
        rest = open < 0 ? '' : rest.slice(open);
      }
      const poly = parsePoly(inner);
      if (!poly) return null;
      factors.push({poly, power});
    }
    return factors;
  }

  function evaluate(coefs, x) {
    let y = 0;
    for (let i = coefs.length - 1; i >= 0; --i) y = y * x + coefs[i];
    return y;
  }

  function trimmed(coefs) {
    const c = [...coefs];
    while (c.length > 0 && c[c.length - 1] === 0) c.pop();
    return c;
  }

  // The real roots, each once, in increasing order: between the roots of the derivative (and
  // beyond them up to Cauchy's bound) the polynomial is monotone, so each sign change there is
  // one root, found by bisection; a root of the derivative where the polynomial vanishes too is
  // a multiple root.
  function realRoots(coefsIn) {
    const coefs = trimmed(coefsIn);
    const n = coefs.length - 1;
    if (n < 1) return [];
    if (n === 1) return [-coefs[0] / coefs[1]];
    const lead = coefs[n];
    const bound = 1 + Math.max(...coefs.slice(0, n).map((c) => Math.abs(c / lead)));
    const critical = realRoots(coefs.slice(1).map((c, i) => c * (i + 1)));
    const points = [-bound, ...critical.filter((c) => Math.abs(c) < bound), bound];
    const size = (x) => coefs.reduce((s, c, i) => s + Math.abs(c) * Math.abs(x) ** i, 0);
    const roots = [];
    for (const c of critical)
      if (Math.abs(evaluate(coefs, c)) <= 1e-9 * size(c)) roots.push(c);
    for (let i = 0; i + 1 < points.length; ++i) {
      let u = points[i], v = points[i + 1];
      let fu = evaluate(coefs, u);
      const fv = evaluate(coefs, v);
      if (fu === 0 || fv === 0 || (fu < 0) === (fv < 0)) continue;
      for (let k = 0; k < 200 && v - u > 1e-15 * Math.max(1, Math.abs(u)); ++k) {
        const m = (u + v) / 2;
        const fm = evaluate(coefs, m);
        if (fm === 0) { u = v = m; break; }
        if ((fm < 0) === (fu < 0)) { u = m; fu = fm; } else { v = m; }
      }
      roots.push((u + v) / 2);
    }
    for (const p of points) if (evaluate(coefs, p) === 0) roots.push(p);
    roots.sort((a, b) => a - b);
    return roots.filter((r, i) => i === 0 || Math.abs(r - roots[i - 1]) > 1e-9 * Math.max(1, Math.abs(r)));
  }

  function multiply(a, b) {
    const c = new Array(a.length + b.length - 1).fill(0);
    a.forEach((x, i) => b.forEach((y, j) => { c[i + j] += x * y; }));
    return c;
  }

  // What a plot needs of an answer line, or null when it is not a polynomial in one variable:
  // {variable, coefs, factors: [{text, roots}]}; an expression's answer is one factor.
  function parse(line, factored) {
    const factors = factored ? parseFactors(line) : [{poly: parsePoly(line), power: 1}];
    if (!factors || factors.some((f) => !f.poly)) return null;
    const names = new Set(factors.map((f) => f.poly.variable).filter((v) => v !== null));
    if (names.size !== 1) return null;
    let coefs = [line.startsWith('-') && factored ? -1 : 1];
    for (const f of factors) for (let k = 0; k < f.power; ++k) coefs = multiply(coefs, f.poly.coefs);
    if (coefs.length - 1 > MAX_DEGREE) return null;
    return {
      variable: [...names][0],
      coefs,
      factors: factors.map((f) => ({roots: realRoots(f.poly.coefs)})),
    };
  }

  // The range of x: the real roots with a margin, or around the origin.
  function xRange(roots) {
    if (roots.length === 0) return [-3, 3];
    const lo = Math.min(...roots), hi = Math.max(...roots);
    const margin = Math.max((hi - lo) * 0.25, 1);
    return [lo - margin, hi + margin];
  }

  const COLOURS = ['--plot-root-0', '--plot-root-1', '--plot-root-2', '--plot-root-3'];

  function draw(curve, width = 420, height = 220) {
    const canvas = document.createElement('canvas');
    const scale = window.devicePixelRatio || 1;
    canvas.width = width * scale;
    canvas.height = height * scale;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    const marks = [];
    curve.factors.forEach((f, i) => f.roots.forEach((x) => marks.push({x, factor: i})));
    const [x0, x1] = xRange(marks.map((m) => m.x));
    const samples = [];
    for (let i = 0; i <= width; ++i) {
      const x = x0 + (x1 - x0) * i / width;
      samples.push([x, evaluate(curve.coefs, x)]);
    }
    let ys = samples.map((s) => s[1]).filter(Number.isFinite).sort((a, b) => a - b);
    let y0 = Math.min(0, ys[0] ?? -1), y1 = Math.max(0, ys[ys.length - 1] ?? 1);
    if (y1 - y0 === 0) { y0 -= 1; y1 += 1; }
    const pad = (y1 - y0) * 0.08;
    y0 -= pad; y1 += pad;
    const px = (x) => (x - x0) / (x1 - x0) * width;
    const py = (y) => height - (y - y0) / (y1 - y0) * height;
    const style = getComputedStyle(document.documentElement);
    const colour = (name) => style.getPropertyValue(name).trim() || '#888';
    const g = canvas.getContext('2d');
    g.scale(scale, scale);
    g.fillStyle = colour('--panel');
    g.fillRect(0, 0, width, height);
    g.strokeStyle = colour('--edge');
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(0, py(0)); g.lineTo(width, py(0));
    if (x0 < 0 && x1 > 0) { g.moveTo(px(0), 0); g.lineTo(px(0), height); }
    g.stroke();
    g.strokeStyle = colour('--typed');
    g.lineWidth = 1.5;
    g.beginPath();
    samples.forEach(([x, y], i) => {
      const yy = Math.max(-height, Math.min(2 * height, py(y)));
      if (i === 0) g.moveTo(px(x), yy); else g.lineTo(px(x), yy);
    });
    g.stroke();
    g.font = '11px sans-serif';
    g.textAlign = 'center';
    for (const m of marks) {
      g.fillStyle = colour(COLOURS[m.factor % COLOURS.length]);
      g.beginPath();
      g.arc(px(m.x), py(0), 4, 0, 2 * Math.PI);
      g.fill();
      g.fillText(String(Number(m.x.toPrecision(4))), px(m.x), py(0) > height - 16 ? py(0) - 8 : py(0) + 16);
    }
    g.fillStyle = colour('--dim');
    g.textAlign = 'left';
    g.fillText(`${curve.variable} from ${Number(x0.toPrecision(3))} to ${Number(x1.toPrecision(3))}`, 6, 14);
    canvas.dataset.roots = JSON.stringify(marks.map((m) => [m.factor, m.x]));
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', marks.length === 0 ? 'Plot; no real root'
      : `Plot; real roots at ${marks.map((m) => Number(m.x.toPrecision(6))).join(', ')}`);
    return canvas;
  }

  return {parse, draw, realRoots};
})();
