// The page's default host, window.pomelixHost: one method per host method. It draws the ad places as
// outlined boxes so that the layout can be checked, offers a stand-in rewarded video that reports itself
// watched after two seconds, and keeps every call in `calls`. Opened with ?host=none the page has no host,
// and every host call is then a no-op answering 0. A page that embeds the game may set its own host first.
(function () {
  'use strict';
  if (window.pomelixHost || new URLSearchParams(location.search).get('host') === 'none') return;
  const ads = document.getElementById('ads');
  const boxes = new Map();

  // Fractions of the visible area, y up from its bottom, as the game sends them.
  function box(key, label, x, bottom, width, height) {
    let element = boxes.get(key);
    if (!element) {
      element = document.createElement('div');
      element.className = 'ad';
      element.dataset.place = key;
      ads.appendChild(element);
      boxes.set(key, element);
    }
    element.textContent = label;
    element.style.left = x * 100 + '%';
    element.style.width = width * 100 + '%';
    element.style.top = (1 - bottom - height) * 100 + '%';
    element.style.height = height * 100 + '%';
  }
  function remove(key) {
    const element = boxes.get(key);
    if (element) element.remove();
    boxes.delete(key);
  }

  const host = { calls: [] };
  const record = (name, answer) =>
    function (...args) {
      host.calls.push(name + '(' + args.map((v) => String(Math.round(v * 1e6) / 1e6)).join(',') + ')');
      return typeof answer === 'function' ? answer(...args) : answer;
    };
  for (const name of ['on_FullScreen', 'LoadAds', 'on_ShowPauseDlgAd0', 'on_ShowPauseDlgAd1', 'on_ShowWinDlgAd0',
    'on_ShowWinDlgAd1', 'on_ShowFailDlgAd0', 'on_ShowFailDlgAd1', 'SetUmengWin', 'ShowMoreAd', 'on_Rate'])
    host[name] = record(name, 0);
  host.hasNative = record('hasNative', 1);
  host.hasMore = record('hasMore', 0);
  host.hasVideo = record('hasVideo', 1);
  // The loading screen sends (width, height, bottom), the dialogs (width, bottom, height); centred across.
  host.on_ShowNativeAd = record('on_ShowNativeAd', (width, b, c, place) => {
    const [bottom, height] = place === 1 ? [c, b] : [b, c];
    box('native', 'native ad ' + place, (1 - width) / 2, bottom, width, height);
    return 0;
  });
  host.on_HideNativeAd = record('on_HideNativeAd', () => remove('native'));
  host.on_ShowIcon = record('on_ShowIcon', (x, y, width, height) => {
    box('icon', 'icon', x - width / 2, y - height / 2, width, height);
    return 0;
  });
  host.on_HideIconAd = record('on_HideIconAd', () => remove('icon'));
  host.play_Video = record('play_Video', () => {
    box('video', 'rewarded video', 0.1, 0.3, 0.8, 0.4);
    setTimeout(() => {
      remove('video');
      window.pomelix.videoOK();
    }, 2000);
    return 0;
  });
  host.on_Exit = record('on_Exit', () => window.pomelix.leave());
  window.pomelixHost = host;
})();
