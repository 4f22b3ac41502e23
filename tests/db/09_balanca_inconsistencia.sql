-- The serial port detected for a scale, and the accounting inconsistencies of a refused posting.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
INSERT INTO zelta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'TOLEDO');
INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, porta) VALUES (1, 'BALANCA-01', 1, 'COM1');
INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, porta, padrao) VALUES
  (1, 1, 1, 'COM3', 1), (2, 1, 1, 'COM4', 0);

DO $$
BEGIN
  PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(1, ' COM7 ');
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1) = 'COM7', 'porta do item 1';
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 2) = 'COM4', 'o item 2 não muda';
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca WHERE id_parametro_balanca = 1) = 'COM1', 'a estação não muda';

  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(9, 'COM7');
    ASSERT false, 'item inexistente deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Balança 9 não encontrada nos parâmetros da estação.', SQLERRM;
  END;
  BEGIN
    PERFORM zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(1, '  ');
    ASSERT false, 'porta vazia deveria falhar';
  EXCEPTION WHEN raise_exception THEN
    ASSERT SQLERRM = 'Porta serial da balança não informada.', SQLERRM;
  END;
  ASSERT (SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1) = 'COM7', 'porta apagada por chamada recusada';
END $$;

-- A posting routine left two inconsistencies for this connection; another connection left one of its own.
DO $$
BEGIN
  PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-02 10:00', 'NFP 1523', 'NFP', '1523', 'Conta contábil não parametrizada para a natureza 1101');
  PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-01 09:00', 'NFP 1524', 'NFP', '1524', repeat('Centro de custo inválido. ', 20));
END $$;
INSERT INTO zelta_fis.inconsistencia_contabil_pendente (sessao, codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES ('1@outra-estacao', 1, '2025-05-02', 'X', 'NFE', '1', 'de outra conexão');

DO $$
BEGIN
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia() = 2, 'deveria gravar as duas inconsistências da conexão';
  ASSERT (SELECT string_agg(documento, ',' ORDER BY data, especie) FROM zelta_fis.inconsistencia_contabilizacao) = '1524,1523',
    'inconsistências gravadas';
  ASSERT (SELECT descricao_erro FROM zelta_fis.inconsistencia_contabilizacao WHERE documento = '1524') = repeat('Centro de custo inválido. ', 20),
    'a descrição (mais de 250 caracteres) é gravada inteira';
  -- Recording again does not repeat them, and the other connection's stay waiting for it.
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia() = 0, 'gravar de novo não pode repetir';
  ASSERT (SELECT count(*) FROM zelta_fis.inconsistencia_contabilizacao) = 2, 'duplicou inconsistências';

  PERFORM zelta_fis.pkg_inconsistencia_contabil__registrar(1, '2025-05-03', 'Y', 'NFP', '2', 'nova');
  PERFORM zelta_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
  ASSERT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia() = 0, 'zera deve descartar as pendentes da conexão';
  ASSERT (SELECT count(*) FROM zelta_fis.inconsistencia_contabil_pendente WHERE sessao = '1@outra-estacao') = 1,
    'zera não pode descartar as de outra conexão';
END $$;
