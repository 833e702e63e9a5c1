// After the game has started, the service worker keeps this release (the page's files and the content
// packages this screen loaded), so that the next start needs no network.
(function () {
  'use strict';
  const pomelix = window.pomelix;
  if (!('serviceWorker' in navigator)) return;
  addEventListener('pomelixstarted', async () => {
    try {
      await navigator.serviceWorker.register('service-worker.js');
      const registration = await navigator.serviceWorker.ready;
      const files = pomelix.contentParts.flatMap((part) => ['pomelix-' + part + '.js', 'pomelix-' + part + '.data']);
      pomelix.offline = await new Promise((answer) => {
        const reply = new MessageChannel();
        reply.port1.onmessage = (event) => answer(event.data);
        registration.active.postMessage({ keep: files }, [reply.port2]);
      });
    } catch (error) {
      console.warn('Pomelix will not start offline: ' + error);
    }
  });
})();
